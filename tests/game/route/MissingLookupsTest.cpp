#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RouteFixture.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "game/Lookup.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A miss gives null and notes the name once; an inactive object counts as missing, as it does
// for the lookup itself.
TEST(MissingLookups, AMissIsNotedOnceInTheOrderFirstMissed) {
  vm::Engine engine;
  vm::World& w = engine.world();
  w.create("Here");
  w.create("Asleep").setActive(false);
  EXPECT_NE(nullptr, game::lookUp(w, "Here"));
  EXPECT_EQ(nullptr, game::lookUp(w, "Gone"));
  EXPECT_EQ(nullptr, game::lookUp(w, "Asleep"));
  EXPECT_EQ(nullptr, game::lookUp(w, "Gone"));
  EXPECT_EQ(nullptr, game::lookUpTag(w, "NoSuchTag"));
  EXPECT_THAT(engine.missing().names(), ElementsAre("Gone", "Asleep", "NoSuchTag"));
}

// Another line's placeholders are absent from a level by design: the route controller's start
// does not note them.
TEST(MissingLookups, TheRouteControllerNotesOnlyWhatItsOwnLineNeeds) {
  routefixture::RouteScene s;
  const auto& missing = s.engine.missing().names();
  ASSERT_EQ(nullptr, s.engine.world().findAny("Corrindeltown3"));
  EXPECT_THAT(missing, Not(Contains("Corrindeltown3")));  // Purple line down's
  EXPECT_THAT(missing, Not(Contains("Brellow")));
}

}  // namespace
