/*
 * Drives a kinematic boarding group through a tagged volume in a real physics world and checks
 * which of the boarding and animation flags the contact changes.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/TriggerCol.h"

namespace {

// A boarding group walking into one line volume tagged `tag`.
void walkInto(const char* tag) {
  vm::Engine engine;
  vm::World& w = engine.world();
  vm::GameObject& line = w.create("Line");
  line.setTag(tag);
  line.addComponent<vm::BoxCollider>().size = {6, 2, 0.2f};
  line.transform().setPosition({0, 0, 5});
  vm::GameObject& group = w.create("Pas");
  group.addComponent<vm::BoxCollider>().size = {1, 2, 1};
  group.addComponent<vm::Rigidbody>().isKinematic = true;
  group.addComponent<game::TriggerCol>();
  engine.step(0.1f);
  // Set after the first frame, so nothing done at start-up can pass for an effect of the contact.
  game::TriggerCol::isYellowCol = false;
  game::MainGamePlay::isAnimOutside = true;
  game::MainGamePlay::isAnimUnder = true;
  for (int i = 0; i < 10; ++i) {
    group.transform().setPosition({0, 0, static_cast<float>(i)}, vm::Move::Driven);
    engine.step(0.1f);
  }
}

}  // namespace

TEST(TriggerCol, TheYellowLineEndsBoardingAndTheSecondLineOnlyMarksIt) {
  struct Case {
    const char* tag;
    bool boarded;
    bool animationsRun;
  };
  for (Case c : {Case{"isYellow", true, false}, Case{"isYellow2", true, true},
                 Case{"Untagged", false, true}}) {
    SCOPED_TRACE(c.tag);
    game::MainGamePlay::resetStatics();
    walkInto(c.tag);
    EXPECT_EQ(game::TriggerCol::isYellowCol, c.boarded);
    EXPECT_EQ(game::MainGamePlay::isAnimOutside, c.animationsRun);
    EXPECT_EQ(game::MainGamePlay::isAnimUnder, c.animationsRun);
  }
}
