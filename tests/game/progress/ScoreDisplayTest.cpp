/*
 * Runs the score display on a HUD built in code and steps the engine in fixed frames of 1/60 s. A
 * judgement changes the score and raises a flag; ScoreManager's update then fills the labels and
 * slides the change panel in, and delayed calls hide it again. The licence card follows the same
 * pattern with its own flag. Expected distances and times are worked out from the frame length, so
 * the number of steps between checks matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgressFixture.h"
#include "app/headless/RunRecords.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/LicenceHoles.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/ScreenSlide.h"

using game::MainGamePlay;
using game::ScoreManager;
using game::SpeedLimit;

namespace {

// Enters the expected slide distances below as well as the stepping, so both change together.
constexpr float kFrame = 1.0f / 60;

// Announces a change from its own update, as a scoring component does mid-frame (after the
// frame's delayed calls, before the score display's update).
class Announcer : public vm::Behaviour {
 public:
  bool armed = false;
  void update() override {
    if (!armed) return;
    // Cleared before the announcement, so arming it once gives a single judgement however many
    // frames follow.
    armed = false;
    ScoreManager::judge(ScoreManager::neg100, "Passenger Not Boarded");
  }
};

// A HUD with the score labels, the change panel, the licence card with its holes and the
// markers they slide between, all found by name. The panel's target lies under another parent,
// so the slide has to work in screen space.
class ScoreDisplayTest : public progresstest::ProgressTest {
 protected:
  // Order matters: the scene objects exist under the names ScoreManager looks up before it is
  // created and the world is activated. The Announcer also comes before it, since its update has
  // to run ahead of the score display's.
  void SetUp() override {
    ProgressTest::SetUp();
    vm::World& w = start().world();
    w.beginBuild();
    canvas = &w.create("Canvas");
    canvas->addComponent<vm::RectTransform>().fillParent();
    canvas->addComponent<vm::Canvas>();

    total = &label("text", canvas);
    panel = &widget("scoreText", canvas, {0, -300});
    change = &label("text2", panel);
    word = &label("GL", panel);
    reason = &label("scoreReason", panel);
    vm::GameObject& corner = widget("Corner", canvas, {300, 100});
    // This offset counts from Corner while the panel's counts from the canvas, so comparing the
    // raw offsets would send the slide to the wrong place.
    target = &widget("scoreLerpPos", &corner, {-300, 100});
    rest = &widget("resetScoreLerpPos", canvas, {0, -300});

    licence = &widget("Licence", canvas, {-800, 0});
    for (int k = 0; k < game::LicenceHoles::kHoles; ++k) {
      // Index k holds the hole named r(k+1), so holes[0] is r1. They start hidden, as on a card
      // with no offence.
      holes.holes[static_cast<size_t>(k)] = &widget("r" + std::to_string(k + 1), licence, {0, 0});
      holes.holes[static_cast<size_t>(k)]->setActive(false);
    }
    licenceIn = &widget("licenceInPos", canvas, {-400, 0});
    licenceOut = &widget("licenceOutPos", canvas, {-800, 0});

    xp = &label("xp", canvas);
    xpcnt = &label("xpcnt", canvas);

    announcer = &w.create("Announcer").addComponent<Announcer>();
    // A non-zero start makes it visible that creating the ScoreManager sets the score to 0.
    ScoreManager::score = 500;  // left over from an earlier scene
    sm = &w.create("ScoreManager").addComponent<ScoreManager>();
    w.activate();
  }

  vm::GameObject& widget(const std::string& name, vm::GameObject* parent, vm::Vec2 at) {
    vm::GameObject& g = engine->world().create(name, &parent->transform());
    g.addComponent<vm::RectTransform>().place({0.5f, 0.5f}, at, {100, 40});
    return g;
  }
  vm::Text& label(const std::string& name, vm::GameObject* parent) {
    return widget(name, parent, {0, 0}).addComponent<vm::Text>();
  }

  void stepFor(float seconds) {
    // Rounds to whole frames: 0.5 s is 30 steps and 1.8 s is 108. Plain truncation could lose a
    // frame when the division comes out just below a whole number.
    for (int n = static_cast<int>(std::lround(seconds / kFrame)); n > 0; --n) engine->step(kFrame);
  }
  // Measures between slide positions, not parent-relative offsets, so objects under different
  // parents can be compared.
  static float distance(vm::GameObject& a, vm::GameObject& b) {
    return glm::length(game::slide::positionOf(a) - game::slide::positionOf(b));
  }
  // Passes the two extra labels along so that their colour can be checked right after the call.
  void judge(int amount, const char* why) {
    std::array<vm::Text*, 2> labels{xp, xpcnt};
    ScoreManager::judge(amount, why, labels);
  }

  // Plain pointers to objects in the engine's world; they must not be used once the engine is
  // reset.
  vm::GameObject* canvas = nullptr;
  vm::Text* total = nullptr;
  vm::GameObject* panel = nullptr;
  vm::Text* change = nullptr;
  vm::Text* word = nullptr;
  vm::Text* reason = nullptr;
  vm::GameObject* target = nullptr;
  vm::GameObject* rest = nullptr;
  vm::GameObject* licence = nullptr;
  vm::GameObject* licenceIn = nullptr;
  vm::GameObject* licenceOut = nullptr;
  vm::Text* xp = nullptr;
  vm::Text* xpcnt = nullptr;
  game::LicenceHoles holes;
  Announcer* announcer = nullptr;
  ScoreManager* sm = nullptr;
};

TEST_F(ScoreDisplayTest, CreationZeroesTheScoreHidesThePanelAndFindsItsObjectsByName) {
  EXPECT_EQ(ScoreManager::score, 0);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(sm->text, total);
  EXPECT_EQ(sm->text2, change);
  EXPECT_EQ(sm->GL, word);
  EXPECT_EQ(sm->scoreReason, reason);
  EXPECT_EQ(sm->scoreText, panel);
  EXPECT_EQ(sm->scoreLerpPos, target);
  EXPECT_EQ(sm->resetScoreLerpPos, rest);
  EXPECT_EQ(sm->Licence, licence);
  EXPECT_EQ(sm->licenceInPos, licenceIn);
  EXPECT_EQ(sm->licenceOutPos, licenceOut);
}

// The total column is the running sum: 200, then 300, back down through 200, 100 and 0, and on to
// -100 and -200. The score is not held at zero.
TEST_F(ScoreDisplayTest, JudgementsAddUpAndShowInTheFrameTheyHappen) {
  struct Case {
    int amount;
    const char* reason;
    int total;
    const char* gl;
    vm::Color colour;
  };
  const Case cases[] = {
      {ScoreManager::stationReachedScore, "Reached Station on Time", 200, "Gained",
       vm::Color::green()},
      {ScoreManager::pos100, "30 Speed Limit", 300, "Gained", vm::Color::green()},
      {ScoreManager::neg100, "60 Speed Limit Crossed", 200, "Lost", vm::Color::red()},
      {ScoreManager::neg100, "Speed Camera: 1 Punched", 100, "Lost", vm::Color::red()},
      {ScoreManager::neg100, "15 Speed Limit Crossed", 0, "Lost", vm::Color::red()},
      {ScoreManager::neg100, "Passenger Not Boarded", -100, "Lost", vm::Color::red()},
      {ScoreManager::neg100, "Passenger Not Boarded", -200, "Lost", vm::Color::red()},
  };
  stepFor(0.5f);
  // Drops events from the set-up so the count at the end equals the number of cases.
  engine->events().clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Read before the step, because the judgement carries the time of the call and the step moves
    // the clock on.
    const float at = vm::Time::time();
    judge(c.amount, c.reason);
    EXPECT_TRUE(MainGamePlay::isScored);
    // The colours change within the call itself, while the panel's texts and the total are checked
    // only after the next frame.
    EXPECT_EQ(xp->color, c.colour);
    EXPECT_EQ(xpcnt->color, c.colour);
    engine->step(kFrame);
    EXPECT_EQ(ScoreManager::score, c.total);
    EXPECT_EQ(total->text, std::to_string(c.total));
    EXPECT_EQ(change->text, std::to_string(c.amount));
    EXPECT_EQ(word->text, c.gl);
    EXPECT_EQ(reason->text, c.reason);
    const auto all = app::judgements(engine->events());
    ASSERT_FALSE(all.empty());
    const app::Judgement& j = all.back();
    EXPECT_EQ(j.time, at);
    EXPECT_EQ(j.amount, c.amount);
    EXPECT_EQ(j.gl, c.gl);
    EXPECT_EQ(j.sr, c.reason);
    // The seventh judgement comes 6 × (0.3 + 1/60) = 1.9 s after the first, within the panel's two
    // seconds.
    stepFor(0.3f);
  }
  EXPECT_EQ(app::judgements(engine->events()).size(), std::size(cases));
  EXPECT_EQ(total->text, "-200");
  EXPECT_EQ(change->text, "-100");
  const auto summary = app::toJson(app::judgements(engine->events()));
  ASSERT_EQ(summary.size(), std::size(cases));
  EXPECT_EQ(summary[2]["amount"], -100);
  EXPECT_EQ(summary[2]["gl"], "Lost");
  EXPECT_EQ(summary[2]["sr"], "60 Speed Limit Crossed");
  EXPECT_EQ(summary[2]["time"].get<float>(), app::judgements(engine->events())[2].time);

  ScoreManager::resetStatics();
  EXPECT_EQ(ScoreManager::score, 0);
  EXPECT_EQ(ScoreManager::gl, "");
}

TEST_F(ScoreDisplayTest, TheTotalUpdatesWhileThePanelIsHidden) {
  // Changes the number without raising the flag. The total label follows the score each frame,
  // whereas the panel opens only on a judgement.
  ScoreManager::score += ScoreManager::neg100;  // a writer that does not announce
  engine->step(kFrame);
  EXPECT_EQ(total->text, "-100");
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScoreDisplayTest, ThePanelSlidesInForTwoSecondsThenRestsHidden) {
  stepFor(0.5f);
  const float before = distance(*panel, *target);
  ASSERT_GT(before, 100);
  judge(ScoreManager::pos100, "Passenger Boarded");
  engine->step(kFrame);
  EXPECT_TRUE(panel->activeSelf());
  // One frame covers 5/60 of the remaining way, so 11/12 of the distance is left.
  EXPECT_NEAR(distance(*panel, *target), before * (1 - 5 * kFrame), 0.01f);

  // After 109 frames (11/12)^109 of the distance remains, under a ten-thousandth, so the 1% limit
  // leaves ample room. The time is 1.82 s, still short of the two seconds.
  stepFor(1.8f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(MainGamePlay::isScored);
  EXPECT_LT(distance(*panel, *target), 0.01f * before);

  // 15 more frames bring the time to about 2.07 s, just past the hide, which also puts the panel
  // back at its resting place.
  stepFor(0.25f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(MainGamePlay::isScored);
  EXPECT_LT(distance(*panel, *rest), 0.01f);

  // The hides still pending leave it hidden at rest.
  stepFor(2.5f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_LT(distance(*panel, *rest), 0.01f);
}

TEST_F(ScoreDisplayTest, AChangeAmongPendingHidesShowsOnlyUntilTheNextOne) {
  judge(ScoreManager::pos100, "Passenger Boarded");
  // At 2.5 s the panel is hidden, but hides from this first showing are still waiting to run.
  stepFor(2.5f);
  ASSERT_FALSE(panel->activeSelf());
  // Judging from inside the frame lets the display see the flag. A call made between steps would
  // come before the frame's delayed hide, which would clear the flag before the display's update.
  announcer->armed = true;
  engine->step(kFrame);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(word->text, "Lost");
  engine->step(kFrame);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(MainGamePlay::isScored);
  // +100 and -100 cancel out: a showing cut short does not lose the score change.
  EXPECT_EQ(ScoreManager::score, 0);
}

TEST_F(ScoreDisplayTest, TheLicenceSlidesInWhilePunchedThenStepsBackToRest) {
  stepFor(0.5f);
  const float span = distance(*licenceIn, *licenceOut);
  SpeedLimit::isLicencePunched = true;
  engine->step(kFrame);
  // The card moves faster than the panel: 15/60 of the way per frame, so three quarters of the
  // span is left after the first.
  EXPECT_NEAR(distance(*licence, *licenceIn), span * (1 - 15 * kFrame), 0.01f);
  stepFor(1.8f);
  EXPECT_TRUE(SpeedLimit::isLicencePunched);
  EXPECT_LT(distance(*licence, *licenceIn), 0.01f);

  stepFor(0.3f);  // the first pending calls have run: flag down, the card on its way back
  EXPECT_FALSE(SpeedLimit::isLicencePunched);
  const float back = distance(*licence, *licenceIn);
  // Checked from both ends: the card has covered more than half of the way back, but in steps and
  // not by a jump to rest.
  EXPECT_GT(back, 0.5f * span);
  EXPECT_LT(distance(*licence, *licenceOut), 0.5f * span);

  stepFor(2.0f);  // one step per pending call, about two seconds of them
  EXPECT_LT(distance(*licence, *licenceOut), 0.01f);
  // The holes are children of the card and travel with it.
  EXPECT_LT(distance(*holes.holes[0], *licenceOut), 0.01f);
}

TEST_F(ScoreDisplayTest, LicenceHolesShowOnePerOffence) {
  // The row is the number of offences and the column the hole. Holes stay open once punched, so
  // row 3 shows r1 to r3.
  const std::array<std::array<bool, 5>, 7> shownAfter = {{
      {false, false, false, false, false},  // before any offence
      {true, false, false, false, false},
      {true, true, false, false, false},
      {true, true, true, false, false},
      {true, true, true, true, false},
      {true, true, true, true, true},
      {true, true, true, true, true},  // the sixth burns the licence: no hole of its own
  }};
  for (int burn = 0; burn <= 6; ++burn) {
    holes.punch(burn);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(holes.holes[static_cast<size_t>(k)]->activeSelf(),
                shownAfter[static_cast<size_t>(burn)][static_cast<size_t>(k)])
          << "burn " << burn << " hole r" << k + 1;
  }
  holes.clear();
  for (vm::GameObject* h : holes.holes) EXPECT_FALSE(h->activeSelf());

  game::LicenceHoles partial;  // a card without its holes set does nothing
  partial.punch(1);
  partial.clear();
}

// Runs without the fixture and its HUD, so it resets the statics itself at both ends; otherwise
// the score of 100 would carry over into other tests.
TEST(ScoreManagerAlone, MissingSceneObjectsMakeTheDisplayStepsDoNothing) {
  progresstest::resetProgressStatics();
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  w.create("ScoreManager").addComponent<ScoreManager>();
  w.activate();
  ScoreManager::judge(ScoreManager::pos100, "Passenger Boarded");
  SpeedLimit::isLicencePunched = true;
  // 300 frames are 5 s, well past the two seconds after which the flags drop. They must clear even
  // with no panel or card to move, or the display would stay in its showing state.
  for (int n = 0; n < 300; ++n) engine.step(kFrame);
  EXPECT_FALSE(MainGamePlay::isScored);
  EXPECT_FALSE(SpeedLimit::isLicencePunched);
  EXPECT_EQ(ScoreManager::score, 100);
  progresstest::resetProgressStatics();
}

}  // namespace
