// The failures of one run on the real L1 scene counted together, whatever their kind: a first
// leg dawdled away and three platforms run into, each of the first three continued through a
// watched video; the fourth gets no offer though a video is ready. And the licence burned by a
// sixth camera offence, given back by a video.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Drive.h"
#include "LevelRun.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/GameConstants.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RunOutcome.h"
#include "game/services/VexaAdvertisement.h"
#include "game/speed/SpeedLimit.h"
#include "game/track/GameManagerAD.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"

namespace {

using game::MainGamePlay;
using scenario::LevelRun;

bool offered(const LevelRun& run) {
  return run.find(scenes::panels::kSaveMePanel) != nullptr;
}

// Watches the offered video to its end; `waiting` is the continuation's flag.
void watch(LevelRun& run, bool& waiting) {
  ASSERT_TRUE(offered(run));
  run.tap(scenes::panels::kWatchVideoButton);
  ASSERT_TRUE(run.runUntil([&] { return !waiting; }, 60)) << "the video never finished";
}

TEST(FailureCount, TheFourthFailureOfARunWhateverItsKindGetsNoOffer) {
  LevelRun run(1);
  const auto& line = run.line;
  ASSERT_GE(line.switches.size(), 1u);
  ASSERT_GE(line.work.size(), 1u);
  const float firstSwitch = line.switches[0].chainage;
  const float workSite = line.work[0].workSite;
  ASSERT_LT(firstSwitch, line.stations[1].volumeChainage);
  ASSERT_GT(workSite, line.stations[1].stopChainage);
  ASSERT_LT(workSite, line.stations[2].volumeChainage);

  // 1: the first leg's clock runs out.
  ASSERT_TRUE(run.runUntil([] { return game::cTimer::timeUpReward; }, 95));
  EXPECT_EQ(1, MainGamePlay::rewardCounter);
  ASSERT_NO_FATAL_FAILURE(watch(run, game::cTimer::timeUpReward));

  // 2 and 3: Brellow Vale's platform, then Corrindel Town's past the first switch point.
  ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
  EXPECT_EQ(2, MainGamePlay::rewardCounter);
  ASSERT_NO_FATAL_FAILURE(watch(run, MainGamePlay::explodedReward));
  ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
  EXPECT_EQ(3, MainGamePlay::rewardCounter);
  ASSERT_NO_FATAL_FAILURE(watch(run, MainGamePlay::explodedReward));

  // 4: Dunvasse's, through the works.
  ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
  EXPECT_EQ(4, MainGamePlay::rewardCounter);
  EXPECT_TRUE(game::VexaAdvertisement::rewardedReady()) << "a video stood ready";
  EXPECT_FALSE(offered(run));
  EXPECT_TRUE(run.find(scenes::panels::kGameOverPanel));
  EXPECT_EQ("Game Over!!!, Retry", run.text(scenes::panels::kGameOverMessage));

  // The record's outcomes: the three crashes and the offer each one showed.
  const auto outcomes = game::runOutcomes(run.engine.events());
  ASSERT_EQ(3u, outcomes.size());
  for (const auto& o : outcomes) EXPECT_EQ(game::RunResult::Crashed, o.kind);
  EXPECT_EQ("resume", outcomes[0].offer);
  EXPECT_EQ("resume", outcomes[1].offer);
  EXPECT_EQ("game_over", outcomes[2].offer);
}

// Six camera offences on the real L1 scene (its first camera's zone end passed six times at
// 40 km/h): five holes, then the burn freezes the game behind the offer with the pause button
// dead; the watched video gives the licence back whole and the pause button its touches.
TEST(LicenceBurn, TheSixthOffenceFreezesTheRunAndAWatchedVideoGivesTheLicenceBack) {
  LevelRun run(1);
  vm::GameObject* rig = run.findAny(scenes::names::kTrainCamera);
  auto& limits = *rig->getComponent<game::SpeedLimit>();
  vm::GameObject* camera = run.engine.world().findWithTag("SpeedLimit30End");
  ASSERT_TRUE(camera);
  for (const char* hole : scenes::hud::kLicenceHoles) ASSERT_TRUE(run.findAny(hole)) << hole;
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
  ASSERT_TRUE(run.usable(scenes::hud::kPauseButton));
  // The pause button's group; the offer's panel would cover the button anyway.
  vm::GameObject* pauseGroup = run.findAny(game::constants::kPauseGroup);
  ASSERT_TRUE(pauseGroup && pauseGroup->getComponent<vm::CanvasGroup>());
  auto touches = [&] { return pauseGroup->getComponent<vm::CanvasGroup>()->blocksRaycasts; };
  EXPECT_TRUE(touches());

  for (int offence = 1; offence <= 6; ++offence) {
    SCOPED_TRACE(offence);
    game::GameManagerAD::tLerp = 0.4f;  // the camera reads 40 km/h
    limits.onTriggerEnter(*camera);
    run.step();
    for (int h = 0; h < 5; ++h)
      EXPECT_EQ(h < std::min(offence, 5), run.findAny(scenes::hud::kLicenceHoles[h])->activeSelf())
          << h;
    EXPECT_EQ(offence == 6, vm::Time::timeScale() == 0);
  }
  EXPECT_EQ(1, MainGamePlay::rewardCounter);
  EXPECT_TRUE(offered(run));
  EXPECT_FALSE(run.find(scenes::panels::kBurnedPanel));
  EXPECT_FALSE(touches());
  EXPECT_FALSE(run.usable(scenes::hud::kPauseButton));
  EXPECT_EQ(0, run.findAny("Throttle")->getComponent<vm::Slider>()->value());
  run.run(1);
  EXPECT_EQ(0, scenario::readout(run)) << "the speed is held at 0";

  ASSERT_NO_FATAL_FAILURE(watch(run, game::SpeedLimit::rewardPunched));
  EXPECT_EQ(1, vm::Time::timeScale());
  EXPECT_EQ(0, limits.burn);
  for (const char* hole : scenes::hud::kLicenceHoles) EXPECT_FALSE(run.findAny(hole)->activeSelf());
  EXPECT_TRUE(touches());
  EXPECT_TRUE(run.usable(scenes::hud::kPauseButton));
  ASSERT_TRUE(run.usable("Throttle"));
  run.dragThrottle(0.3f);
  run.run(2);
  EXPECT_GT(scenario::readout(run), 0) << "the train picks up speed again";
}

}  // namespace
