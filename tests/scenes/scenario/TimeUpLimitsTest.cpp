// The leg timer's limits on the real level scenes, through the HUD only: the failures of one
// run count together (three crashes, then a time-up that no video may continue), a second
// time-up after a watched minute is not counted again and its video leads back to the
// selection, and Free Mode never times up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Drive.h"
#include "LevelRun.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/services/VexaAdvertisement.h"
#include "game/station/BabyFunny.h"

namespace {

using game::cTimer;
using game::MainGamePlay;
using scenario::LevelRun;

// Lets the leg's clock run out with the train standing, and checks the freeze.
void dawdleToTimeUp(LevelRun& run) {
  ASSERT_TRUE(run.runUntil([] { return cTimer::timeUpReward; }, 200))
      << "left " << cTimer::timeLeft;
  EXPECT_EQ(vm::Time::timeScale(), 0);
  EXPECT_FALSE(run.usable("Throttle"));
}

// Watches the offered video to its end; true once `done` holds.
bool watchVideo(LevelRun& run, const std::function<bool()>& done) {
  if (scenario::tapWhenUsable(run, "WatchVideoButton") < 0) return false;
  return run.runUntil(done, 60);
}

size_t interstitialsShown(const LevelRun& run) {
  size_t n = 0;
  for (const vm::AdRecord& r : run.engine.services().ads().history())
    n += r.event == "show" && r.unitId.starts_with("Interstitial");
  return n;
}

class TimeUpLimits : public ::testing::Test {
 protected:
  TimeUpLimits() { game::BabyFunny::babyCount = 2; }  // no child-and-toy stop
};

// On the Green line down, whose first three legs hold one switch point and no work site: at
// 30 km/h into each platform, the lever held across the switch point as a player holds it.
TEST_F(TimeUpLimits, AfterThreeContinuedCrashesATimeUpIsTheFourthFailureAndGetsNoOffer) {
  LevelRun run(4);
  auto nearSwitch = [&] {
    for (const auto& sw : run.line.switches)
      if (run.chainage() > sw.chainage - 40 && run.chainage() < sw.chainage + 15) return true;
    return false;
  };
  for (int crash = 1; crash <= 3; ++crash) {
    SCOPED_TRACE(crash);
    ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
    run.dragThrottle(0.3f);
    for (int f = 0; f < 150 * 30 && !MainGamePlay::Explode; ++f) {
      if (nearSwitch() != run.leverHeld()) {
        if (run.leverHeld())
          run.releaseLever();
        else
          run.holdLever(1.0f);
      }
      run.step();
    }
    if (run.leverHeld()) run.releaseLever();
    ASSERT_TRUE(MainGamePlay::Explode) << run.chainage();
    EXPECT_EQ(MainGamePlay::rewardCounter, crash);
    ASSERT_TRUE(run.find("SaveMePanel"));
    ASSERT_TRUE(watchVideo(run, [] { return !MainGamePlay::explodedReward; }))
        << "the video never finished";
  }
  // The train stands at the third crashed platform: the clock of the resumed leg runs out.
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
  ASSERT_NO_FATAL_FAILURE(dawdleToTimeUp(run));
  EXPECT_EQ(MainGamePlay::rewardCounter, 4);
  ASSERT_TRUE(game::VexaAdvertisement::rewardedReady()) << "a video is there, and not offered";
  EXPECT_FALSE(run.find("SaveMePanel"));
  EXPECT_TRUE(run.find("TimeUpPanel"));
  EXPECT_EQ(run.text("TimeUpMessage"), "You already got 3 Reward, Retry");
  EXPECT_TRUE(run.usable("TimeUpRetryButton"));
  run.tap("TimeUpRetryButton");
  run.step();
  EXPECT_EQ(run.engine.scenes().activeSceneIndex(), 1);
  // The selection remembers the mode: no mode panel, Timer Mode's unlocks.
  EXPECT_FALSE(run.find("ModeSelect"));
  EXPECT_EQ(run.text("ModeCaption"), "Timer Mode");
}

TEST_F(TimeUpLimits, ASecondTimeUpAfterAWatchedMinuteIsNotCountedAndItsVideoLeadsToTheSelection) {
  LevelRun run(1);
  ASSERT_NO_FATAL_FAILURE(dawdleToTimeUp(run));
  ASSERT_TRUE(watchVideo(run, [] { return !cTimer::timeUpReward; }));
  EXPECT_NEAR(cTimer::timeLeft, 60, 0.1);
  EXPECT_EQ(run.text("TimerText"), "1:00");

  // The minute runs out too, the train still standing.
  ASSERT_NO_FATAL_FAILURE(dawdleToTimeUp(run));
  EXPECT_EQ(MainGamePlay::rewardCounter, 1) << "one time-up counted per scene";
  EXPECT_EQ(run.text("TimerText"), "0:00");
  ASSERT_TRUE(run.find("SaveMePanel")) << "the offer is shown again";
  const size_t before = interstitialsShown(run);
  ASSERT_TRUE(watchVideo(run, [&] { return run.engine.scenes().activeSceneIndex() == 1; }))
      << "no way back to the selection";
  EXPECT_EQ(interstitialsShown(run), before + 1);
}

TEST_F(TimeUpLimits, InFreeModeStandingFarPastTheFirstAllowanceNeverTimesUp) {
  LevelRun run(1, LevelRun::freeMode());
  bool countdownSeen = false;
  run.watchers.push_back([&] { countdownSeen = countdownSeen || run.find("OnScreenTimer"); });
  run.run(200);
  EXPECT_FALSE(cTimer::timeUpReward);
  EXPECT_FALSE(MainGamePlay::timeup);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_FALSE(countdownSeen);
  EXPECT_EQ(run.text("TimerText"), "--:--");
  EXPECT_EQ(MainGamePlay::rewardCounter, 0);
}

}  // namespace
