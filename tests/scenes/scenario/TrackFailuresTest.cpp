// Failures in a real level scene, played through the HUD: a crash at a platform resumed with
// a watched video, the fourth failure of a run, the work zone of the Purple line up with its
// slow motion, its cut-scene and a work site run into with the lever at rest, and every switch
// point of every line missed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RunOutcome.h"
#include "game/services/VexaAdvertisement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/lines/LineFile.h"

namespace {

using game::MainGamePlay;
using scenario::LevelRun;

std::string text(const LevelRun& run, const char* name) {
  vm::GameObject* o = run.findAny(name);
  auto* t = o ? o->getComponent<vm::Text>() : nullptr;
  return t ? t->text : "";
}

bool shown(const LevelRun& run, const char* name) {
  vm::GameObject* o = run.findAny(name);
  return o && o->activeInHierarchy();
}

// From the scene start at 30 km/h into the first platform, its check volume above 5 km/h.
void crashIntoTheFirstPlatform(LevelRun& run) {
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
  run.dragThrottle(0.3f);
  ASSERT_TRUE(run.runUntil([] { return MainGamePlay::Explode; }, 60)) << run.chainage();
}

TEST(CrashAtAPlatform, AWatchedVideoResumesPastTheCrashedStation) {
  LevelRun run(1);
  crashIntoTheFirstPlatform(run);
  ASSERT_TRUE(game::VexaAdvertisement::rewardedReady()) << "the scene loaded a video";
  EXPECT_TRUE(shown(run, "SaveMePanel"));
  EXPECT_FALSE(shown(run, "GameOverPanel"));
  EXPECT_TRUE(shown(run, "BrokenGlass"));
  EXPECT_EQ(1, MainGamePlay::rewardCounter);
  ASSERT_EQ(1u, game::runOutcomes(run.engine.events()).size());
  EXPECT_EQ("resume", game::runOutcomes(run.engine.events())[0].offer);

  // The speed is held at 0 behind the panel.
  run.run(2);
  EXPECT_EQ(0, scenario::readout(run));

  ASSERT_GT(scenario::tapWhenUsable(run, "WatchVideoButton"), 0);
  ASSERT_TRUE(run.runUntil([] { return !MainGamePlay::explodedReward; }, 60))
      << "the video never finished";
  EXPECT_FALSE(MainGamePlay::Explode);
  EXPECT_FALSE(shown(run, "BrokenGlass"));
  EXPECT_FALSE(shown(run, "EndPointSVR")) << "the crashed station's stop stays down";
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());

  // Driving on, the train passes the crashed platform and stops at the next one.
  ASSERT_TRUE(run.usable("Throttle"));
  run.dragThrottle(0.2f);
  const float crashedStop = run.line.stations[0].stopChainage;
  ASSERT_TRUE(run.runUntil([&] { return run.chainage() > crashedStop + 10; }, 30));
  const scenario::DriveResult next = scenario::driveToNextStop(run);
  ASSERT_TRUE(next.stopped) << run.chainage();
  ASSERT_EQ(1u, app::stopRecords(run.engine.events()).size());
  EXPECT_EQ("Corrindel Town", app::stopRecords(run.engine.events())[0].station);
}

TEST(CrashAtAPlatform, WithNoVideoToWatchTheGameOverPanelSaysWhyTheRunEnded) {
  LevelRun::Options options;
  options.beforeLoad = [](vm::Engine& e) {
    e.services().ads().setAvailability(vm::AdAvailability::None);
  };
  LevelRun run(1, options);
  crashIntoTheFirstPlatform(run);
  ASSERT_FALSE(game::VexaAdvertisement::rewardedReady());
  EXPECT_TRUE(shown(run, "GameOverPanel"));
  EXPECT_TRUE(shown(run, "DerailExplanation"));
  EXPECT_EQ("Too fast at the platform: 5 km/h at most.", text(run, "DerailExplanation"));
}

TEST(CrashAtAPlatform, TheFourthFailureOfARunSaysGameOverWithAVideoReady) {
  LevelRun run(1);
  MainGamePlay::rewardCounter = 3;  // three failures earlier in this run
  crashIntoTheFirstPlatform(run);
  ASSERT_TRUE(game::VexaAdvertisement::rewardedReady());
  EXPECT_FALSE(shown(run, "SaveMePanel"));
  EXPECT_TRUE(shown(run, "GameOverPanel"));
  EXPECT_EQ("Game Over!!!, Retry", text(run, "GameOverMessage"));
  EXPECT_EQ("game_over", game::runOutcomes(run.engine.events())[0].offer);
}

// Through the first two stops as a player makes them, to the leg with the works.
void toTheWorksLeg(LevelRun& run) {
  scenario::workStops(run, 2);
}

// The clips the cut-scene train plays, in order.
std::vector<std::string>& watchClips(LevelRun& run, std::vector<std::string>& clips) {
  auto* cutScene = run.findAny("Train2")->getComponent<vm::Animator>();
  run.watchers.push_back([cutScene, &clips] {
    const std::string& state = cutScene->currentStateName();
    if (clips.empty() || clips.back() != state) clips.push_back(state);
  });
  return clips;
}

TEST(WorkZone, PassedWithTheLeverHeldTheCutScenePlaysBothClips) {
  LevelRun run(1);
  toTheWorksLeg(run);
  std::vector<std::string> clips;
  watchClips(run, clips);
  ASSERT_TRUE(scenario::driveToNextStop(run).stopped) << run.chainage();
  EXPECT_EQ((std::vector<std::string>{"Parked", "MoveRight", "MoveLeft"}), clips);
  EXPECT_FALSE(MainGamePlay::Explode);
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());
}

TEST(WorkZone, SlowMotionUntilTheHintIsClosedAndAnArmedWorkSiteDerails) {
  LevelRun run(1);
  toTheWorksLeg(run);
  std::vector<std::string> clips;
  watchClips(run, clips);
  // On to the works at a walking pace, the lever left at rest.
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 20));
  run.dragThrottle(0.14f);
  ASSERT_TRUE(run.runUntil([&] { return shown(run, "WorkZoneHint"); }, 120)) << run.chainage();
  EXPECT_FLOAT_EQ(0.2f, vm::Time::timeScale()) << "slow motion until the hint is closed";
  run.run(2);
  EXPECT_FLOAT_EQ(0.2f, vm::Time::timeScale());
  run.tap("WorkZoneHint");
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());

  ASSERT_TRUE(run.runUntil([] { return MainGamePlay::Explode; }, 120)) << run.chainage();
  EXPECT_EQ((std::vector<std::string>{"Parked", "MoveRight"}), clips) << "derailed between them";
  EXPECT_EQ("Train Derailed, Max Speed Should be  15 KMPH", text(run, "DerailExplanation"));
  EXPECT_TRUE(shown(run, "GameOverPanel"));
  EXPECT_FLOAT_EQ(0, vm::Time::timeScale());
  EXPECT_EQ(0, MainGamePlay::rewardCounter);
  ASSERT_EQ(1u, game::runOutcomes(run.engine.events()).size());
  EXPECT_EQ(game::RunResult::Derailed, game::runOutcomes(run.engine.events())[0].kind);
  // Game time stands still: the failure panel's interstitial never comes.
  run.run(3);
  const std::vector<std::string> log = vm::Debug::lines();
  EXPECT_EQ(0, std::count(log.begin(), log.end(), "Showing Ad: Interstitial_Android"));
}

// The names of the volumes the rig enters, in order.
struct Entered : vm::Behaviour {
  std::vector<std::string> names;
  void onTriggerEnter(vm::GameObject& other) override { names.push_back(other.name()); }
};

// Off the track the train runs straight at its switch's dead end and derails there. Whatever
// it meets on the way beside the switch itself may only be a limit zone: a reset would move
// the target off to the next switch's dead end (on through stations, to a crash at a
// platform), a checkpoint would pay for a track change that was missed.
TEST(MissedSwitch, OnEveryLineTheTrainSlidesToItsOwnDeadEndAndDerails) {
  for (int level = 1; level <= 4; ++level) {
    const std::vector<scenes::lines::SwitchPoint> switches = LevelRun(level).line.switches;
    for (const scenes::lines::SwitchPoint& sw : switches) {
      SCOPED_TRACE("L" + std::to_string(level) + " " + sw.name);
      LevelRun run(level);
      run.run(1);
      vm::GameObject* rig = run.findAny("TrainCamera");
      // The target stands where the resets before this switch have put it.
      for (const scenes::lines::Reset& r : run.line.resets)
        if (!sw.pose.empty() && r.pose == sw.pose)
          rig->getComponent<MainGamePlay>()->onTriggerEnter(*run.findAny(r.name));
      auto& entered = rig->addComponent<Entered>();
      game::GameManagerAD::tLerp = 0.4f;
      // Put where its front meets the switch point's volume, as it comes along the track.
      constexpr float kFrontReach = 10.5f;
      const scenes::lines::TrackPoint at =
          scenes::lines::pointAt(run.line.track, sw.chainage - kFrontReach);
      rig->transform().setPosition(at.position);
      rig->transform().setRotation(vm::math::lookRotation(at.forward));
      ASSERT_TRUE(run.runUntil([] { return MainGamePlay::Explode; }, 120));
      EXPECT_FALSE(rig->getComponent<game::SplineInterpolator>()->enabled);
      std::vector<std::string> met;  // limit zones left out
      for (const std::string& n : entered.names)
        if (n.rfind("SpeedLimit", 0) != 0) met.push_back(n);
      const char* deadEnd =
          sw.target == "TrackEndDangerL1" ? "TrackEndDangerL1End" : "TrackEndDanger1";
      EXPECT_EQ((std::vector<std::string>{sw.name, deadEnd}), met);
      EXPECT_EQ(0, MainGamePlay::rewardCounter) << "a derailment, not a crash";
    }
  }
}

// Below ground the same: the first underground platform run into, the video watched, and the
// train drives past it (its stop down, the camera on its tunnel pose) to stop at the next.
TEST(CrashAtAPlatform, BelowGroundAWatchedVideoResumesPastTheCrashedStation) {
  LevelRun run(1, LevelRun::freeMode());
  size_t firstBelow = 0;
  while (!run.line.stations[firstBelow].underground) ++firstBelow;
  scenario::workStops(run, static_cast<int>(firstBelow));
  ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
  ASSERT_TRUE(MainGamePlay::isUnderground);
  EXPECT_EQ(1, MainGamePlay::rewardCounter);
  ASSERT_TRUE(shown(run, "SaveMePanel"));
  run.tap("WatchVideoButton");
  ASSERT_TRUE(run.runUntil([] { return !MainGamePlay::explodedReward; }, 60));

  MainGamePlay& route = *run.findAny("TrainCamera")->getComponent<MainGamePlay>();
  EXPECT_FALSE(shown(run, "EndPointSVRUnder")) << "the crashed station's stop stays down";
  EXPECT_NEAR(0,
              vm::math::distance(run.findAny("CamPos3")->transform().position(),
                                 route.cam->transform().position()),
              1e-3f);
  const float crashedStop = run.line.stations[firstBelow].stopChainage;
  run.dragThrottle(0.2f);
  ASSERT_TRUE(run.runUntil([&] { return run.chainage() > crashedStop + 10; }, 60));
  ASSERT_TRUE(scenario::driveToNextStop(run).stopped) << run.chainage();
  const auto stops = app::stopRecords(run.engine.events());
  EXPECT_EQ(run.line.stations[firstBelow + 1].name, stops.back().station);
  EXPECT_EQ(firstBelow + 1, stops.size()) << "no stop at the crashed station";
  EXPECT_TRUE(run.engine.missing().names().empty());
}

}  // namespace

namespace {

// Crashes in one run, each resumed with a watched video while offered: the offer is made while
// the run has had at most three failures, and the fourth failure says the game is over though
// a video is ready again.
// A time-up counts too: after one, the third crash is the run's fourth failure.
void crashUntilGameOver(LevelRun& run, int failuresBefore) {
  for (int crash = 1 + failuresBefore; crash <= 4; ++crash) {
    SCOPED_TRACE(crash);
    ASSERT_NO_FATAL_FAILURE(scenario::runIntoTheNextPlatform(run));
    EXPECT_EQ(crash, MainGamePlay::rewardCounter);
    const auto outcomes = game::runOutcomes(run.engine.events());
    ASSERT_EQ(static_cast<size_t>(crash - failuresBefore), outcomes.size());
    ASSERT_EQ(game::RunResult::Crashed, outcomes.back().kind) << outcomes.back().message;
    if (crash == 4) {
      EXPECT_TRUE(game::VexaAdvertisement::rewardedReady());
      EXPECT_EQ("game_over", outcomes.back().offer);
      EXPECT_FALSE(shown(run, "SaveMePanel"));
      EXPECT_TRUE(shown(run, "GameOverPanel"));
      EXPECT_EQ("Game Over!!!, Retry", text(run, "GameOverMessage"));
      break;
    }
    EXPECT_EQ("resume", outcomes.back().offer);
    ASSERT_TRUE(shown(run, "SaveMePanel"));
    ASSERT_GT(scenario::tapWhenUsable(run, "WatchVideoButton"), 0);
    ASSERT_TRUE(run.runUntil([] { return !MainGamePlay::explodedReward; }, 60));
  }
}

TEST(CrashAtAPlatform, TheFourthFailureOfARunEndsItThoughAVideoIsReady) {
  {
    SCOPED_TRACE("four crashes");
    LevelRun run(1);
    crashUntilGameOver(run, 0);
  }
  SCOPED_TRACE("a time-up, then three crashes");
  LevelRun run(1);
  ASSERT_TRUE(run.runUntil([] { return game::cTimer::timeUpReward; }, 120));
  EXPECT_EQ(1, MainGamePlay::rewardCounter);
  ASSERT_GT(scenario::tapWhenUsable(run, "WatchVideoButton"), 0);
  ASSERT_TRUE(run.runUntil([] { return !game::cTimer::timeUpReward; }, 60));
  crashUntilGameOver(run, 1);
}

}  // namespace

namespace {

// L1's signal stands just past Corrindel Town: the train turns it red as it reaches it, and the
// controls' return, repeated every frame until 7 s after the next station volume, shows green
// again (so here red lasts a frame); at the next stop it is green once the controls are back.
TEST(TracksideSignal, TheTrainTurnsItRedAndTheControlsReturnShowGreen) {
  LevelRun run(1);
  auto lamps = [&run] {
    return std::string(shown(run, "redSig") ? "R" : "-") + (shown(run, "greenSig") ? "G" : "-");
  };
  std::vector<std::string> seen;
  float redAt = -1;
  run.watchers.push_back([&] {
    if (seen.empty() || seen.back() != lamps()) seen.push_back(lamps());
    if (redAt < 0 && lamps() == "R-") redAt = run.chainage();
  });
  scenario::workStops(run, 3);
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
  EXPECT_EQ((std::vector<std::string>{"-G", "R-", "-G"}), seen);
  float signalAt = -1;
  for (const auto& sig : run.line.signals)
    if (sig.name == "SignalTrigger") signalAt = sig.chainage;
  EXPECT_NEAR(signalAt, redAt, 12) << "red as the rig's volume meets the signal's";
}

}  // namespace
