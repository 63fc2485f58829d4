// Timer Mode on the real L1 scene, through the HUD only: a lawful run against the clock to the
// sixth station, the same run with one 30 zone left too fast, and a first leg dawdled away to
// its time-up, continued (or not) through the offer's video.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/TriggerCol.h"
#include "game/station/BabyFunny.h"

namespace {

using game::cTimer;
using scenario::LevelRun;

constexpr int kStations = 6;

struct Leg {
  std::string station;
  float allowance = 0;  // of the leg that ended here
  float left = 0;       // at the stop
};

class TimedRun : public ::testing::Test {
 protected:
  TimedRun() : run(1) {
    // No child-and-toy event: every leg runs on its plain allowance.
    game::BabyFunny::babyCount = 2;
  }

  game::SpeedLimit& limits() {
    return *run.findAny("TrainCamera")->getComponent<game::SpeedLimit>();
  }
  // The judgements with this reason so far.
  int judged(const std::string& reason) const {
    int n = 0;
    for (const auto& j : app::judgements(run.engine.events())) n += j.sr == reason;
    return n;
  }
  // Through the doors once the boarders are in, and away again once the controls return.
  void workTheDoors() {
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorOpenButton"), 0);
    ASSERT_TRUE(run.runUntil([] { return game::TriggerCol::isYellowCol; }, 30))
        << "time up: " << cTimer::timeUpReward << ", left " << cTimer::timeLeft;
    ASSERT_GT(scenario::tapWhenUsable(run, "DoorCloseButton"), 0);
  }
  // To the next stop against the clock; at full throttle until the rig reaches `fastTo`.
  void driveOn(float fastTo = -1) {
    if (fastTo >= 0) {
      ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
      run.dragThrottle(1);
      ASSERT_TRUE(run.runUntil([&] { return run.chainage() >= fastTo; }, 60))
          << "at " << run.chainage();
    }
    ASSERT_TRUE(scenario::driveToNextStop(run, 200, scenario::DriveStyle::AgainstClock).stopped)
        << "at chainage " << run.chainage();
    const auto& s = run.line.stations[legs.size()];
    legs.push_back({s.name, legs.empty() ? run.line.firstLeg : allowance, cTimer::timeLeft});
    allowance = s.allowance;
  }
  void printLegs() const {
    for (const Leg& l : legs)
      std::printf("  %-16s allowance %5.1f s, left %5.1f s (%4.1f %%)\n", l.station.c_str(),
                  l.allowance, l.left, 100 * l.left / l.allowance);
  }

  LevelRun run;
  std::vector<Leg> legs;
  float allowance = 0;
};

TEST_F(TimedRun, ALawfulDriveReachesTheSixthStationInsideEveryAllowance) {
  for (int k = 0; k < kStations; ++k) {
    SCOPED_TRACE(run.line.stations[k].name);
    ASSERT_NO_FATAL_FAILURE(driveOn());
    EXPECT_FALSE(cTimer::timeUpReward);
    EXPECT_GT(legs.back().left, 0);
    EXPECT_EQ(judged("Reached Station on Time"), k + 1);
    EXPECT_EQ(app::judgements(run.engine.events()).back().amount, 200);
    if (k + 1 < kStations) {
      ASSERT_NO_FATAL_FAILURE(workTheDoors());
    }
  }
  printLegs();
  EXPECT_EQ(limits().burn, 0);
  for (const auto& j : app::judgements(run.engine.events())) EXPECT_GT(j.amount, 0) << j.sr;
  EXPECT_EQ(game::MainGamePlay::rewardCounter, 0);
}

TEST_F(TimedRun, LeavingOneThirtyZoneTooFastPunchesOneHole) {
  // Elmarch to F.N. Road crosses a 30 zone: this time at full throttle to past its end.
  const scenes::lines::Zone* zone = nullptr;
  for (const auto& z : run.line.zones)
    if (z.limit == 30 && !zone) zone = &z;
  ASSERT_NE(zone, nullptr);
  const float zoneEnd = zone->to - 1 - scenes::lines::kRigHalfLength;
  for (int k = 0; k < kStations; ++k) {
    SCOPED_TRACE(run.line.stations[k].name);
    const bool fast = run.chainage() < zoneEnd && run.line.stations[k].stopChainage > zone->to;
    if (fast) {
      ASSERT_NO_FATAL_FAILURE(driveOn(zoneEnd + 2));
    } else {
      ASSERT_NO_FATAL_FAILURE(driveOn());
    }
    if (k + 1 < kStations) {
      ASSERT_NO_FATAL_FAILURE(workTheDoors());
    }
  }
  EXPECT_EQ(limits().burn, 1);
  EXPECT_EQ(judged("Speed Camera: 1 Punched"), 1);
  EXPECT_TRUE(run.findAny("LicenceHole1")->activeSelf());
  EXPECT_FALSE(run.findAny("LicenceHole2")->activeSelf());
  EXPECT_FALSE(cTimer::timeUpReward);
}

TEST_F(TimedRun, ADawdledFirstLegTimesUpAndAWatchedVideoGivesAMinute) {
  ASSERT_TRUE(run.runUntil([] { return cTimer::timeUpReward; }, 95));
  EXPECT_NEAR(run.gameTime(), 90, 0.1);
  EXPECT_EQ(vm::Time::timeScale(), 0);
  ASSERT_TRUE(run.find("SaveMePanel"));  // a video is loaded: the offer
  EXPECT_FALSE(run.find("TimeUpPanel"));
  EXPECT_FALSE(run.usable("Throttle"));

  const size_t soundsBefore = run.sounds().size();
  run.tap("WatchVideoButton");
  EXPECT_FALSE(run.find("SaveMePanel"));
  ASSERT_TRUE(run.runUntil([] { return !cTimer::timeUpReward; }, 5)) << "the video never ended";
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_NEAR(cTimer::timeLeft, 60, 0.1);
  EXPECT_FALSE(run.find("TimeUpPanel"));
  EXPECT_EQ(game::MainGamePlay::rewardCounter, 1);
  // The time-up sound that the restart provokes is stopped at once, and none starts after.
  std::vector<vm::AudioAction> sinceTheTap;
  for (size_t i = soundsBefore; i < run.sounds().size(); ++i)
    if (run.sounds()[i].object.starts_with("Timeup")) sinceTheTap.push_back(run.sounds()[i].action);
  EXPECT_EQ(sinceTheTap, (std::vector{vm::AudioAction::Play, vm::AudioAction::Stop}));

  // The run goes on: to the first station with the minute.
  ASSERT_NO_FATAL_FAILURE(driveOn());
  EXPECT_FALSE(cTimer::timeUpReward);
  EXPECT_EQ(judged("Reached Station on Time"), 1);
}

TEST_F(TimedRun, ASkippedVideoLeavesTheTimeUpPanelWithItsWaysOut) {
  run.engine.services().ads().setScriptedOutcome(vm::ShowCompletionState::SKIPPED);
  ASSERT_TRUE(run.runUntil([] { return cTimer::timeUpReward; }, 95));
  run.tap("WatchVideoButton");
  run.run(3);
  EXPECT_TRUE(cTimer::timeUpReward);
  EXPECT_EQ(vm::Time::timeScale(), 0);
  EXPECT_TRUE(run.find("TimeUpPanel"));
  EXPECT_TRUE(run.usable("TimeUpRetryButton"));
  EXPECT_TRUE(run.usable("TimeUpHomeButton"));
  EXPECT_FALSE(run.find("TimeUpWatchVideoButton"));
  run.tap("TimeUpRetryButton");
  run.step();
  EXPECT_EQ(run.engine.scenes().activeSceneIndex(), 1);
}

}  // namespace
