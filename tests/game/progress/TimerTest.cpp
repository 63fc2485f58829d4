// The leg timer: the clock and the large countdown, the time-up freeze and its three offers,
// the extra minute after a watched video, and Free Mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgressFixture.h"
#include "app/headless/FailureRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/cTimer.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"

using game::cTimer;
using game::MainGamePlay;

namespace {

// One game frame of these tests; the helpers below turn seconds into whole counts of it, so
// run(0.2f) is 12 frames.
constexpr float kFrame = 1.0f / 60;

// Each test calls build() itself, because the mode has to be chosen before the scene wakes. The
// raw pointers belong to the world that build() fills and are good until the engine is reset.
class TimerTest : public progresstest::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // The leg time, the time-up flag and the failure count are statics and outlive an engine, so
    // they are cleared on both sides of a test.
    vmtest::resetGameStatics();
  }
  void TearDown() override {
    ProgressTest::TearDown();
    vmtest::resetGameStatics();
  }

  void build(bool freeMode = false) {
    // Set ahead of the build, so that whatever reads the mode while the scene wakes or starts sees
    // this test's value.
    game::LoadingScreen::isFreeMode = freeMode;
    vm::World& w = start().world();
    // From here to activate() the objects exist but do not wake, which leaves room to fill their
    // public fields first.
    w.beginBuild();
    auto text = [&](const char* name) { return &w.create(name).addComponent<vm::Text>(); };
    vm::GameObject& train = w.create("TrainCamera");
    sounds = &train.addComponent<game::SoundController>();
    auto& timeUpSound = w.create("timeUp").addComponent<vm::AudioSource>();
    timeUpSound.clip = vm::AudioClip::make("timeUp", 3.0f);
    // With a single clip the draw can give only index 0, the one timeUpSoundPlaying() looks at.
    sounds->TimeupSounds = {&timeUpSound};
    route = &train.addComponent<MainGamePlay>();
    vexa = &w.create("VexaAdvertisement").addComponent<game::VexaAdvertisement>();
    ads = &w.create("videoAdsObj").addComponent<game::VideoAds>();

    vm::GameObject& camera = w.create("DriverCamera");
    camera.setTag("MainCamera");
    timer = &camera.addComponent<cTimer>();
    ads->MainCam = &camera;
    ads->TrainCam = &train;
    timer->TimerText = text("TimerText");
    // A text the timer would never write, so a test can tell a clock that was left alone from one
    // that shows a time.
    timer->TimerText->setText("--:--");
    timer->OnScreenTimer = text("OnScreenTimer");
    timer->OnScreenTimer->gameObject().setActive(false);
    timer->TU = &w.create("TimeUpPanel");
    timer->rewardText = text("TimeUpMessage");
    // Both buttons start switched on. activeSelf() reads an object's own switch and ignores the
    // hidden panel above it, so a false there means that game code switched the button off.
    timer->RewardBtn = &w.create("TimeUpWatchVideoButton", &timer->TU->transform());
    timer->InterstitialBtn = &w.create("TimeUpRetryButton", &timer->TU->transform());
    timer->SaveMe = &w.create("SaveMePanel");
    for (vm::GameObject* panel : {timer->TU, timer->SaveMe}) panel->setActive(false);
    timer->sliderA = &w.create("Throttle").addComponent<vm::Slider>();
    timer->stopBtn = &w.create("StopButton").addComponent<vm::Button>();
    w.activate();
    // This frame lets the components start and already costs the first leg time: after build() it
    // stands at 90 s less two frames, about 89.97 s.
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->step(kFrame);
  }
  // The added half rounds to the nearest frame. The cast alone cuts off, and 1/60 has no exact
  // float, so a quotient just under 54 would lose a frame.
  void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Frames in which no game time passes, as after a freeze.
  void freeze() {
    vm::Time::setTimeScale(0);
    step();
  }
  bool countdownShown() const { return timer->OnScreenTimer->gameObject().activeSelf(); }
  bool timeUpSoundPlaying() const { return sounds->TimeupSounds[0]->isPlaying(); }
  // Runs the timer out, from a short leg.
  void timeUp() {
    // Game time must be moving when this is called. The leg takes 30 of the 60 frames and the rest
    // are left for what follows the time-up. A failed ASSERT here leaves only this helper, not the
    // calling test.
    timer->startTimer(0.5f);
    run(1);
    ASSERT_TRUE(cTimer::timeUpReward);
  }

  game::SoundController* sounds = nullptr;
  MainGamePlay* route = nullptr;
  game::VexaAdvertisement* vexa = nullptr;
  game::VideoAds* ads = nullptr;
  cTimer* timer = nullptr;
};

TEST_F(TimerTest, TheClockShowsMinutesAndSecondsAndTheLargeCountdownOnlyInTheLastHalfMinute) {
  build();
  // The first leg started with the route controller's start: one step at once, one by frame.
  EXPECT_FLOAT_EQ(cTimer::timeLeft, 90 - 2 * kFrame);
  // The countdown's switch follows the time itself, not the rounded text: 30.2 and 30 both read
  // 0:30, but only 30 is large. The rows at 59.5 and 119.7 pin the top of the range, where the
  // seconds stay at 59 although 9.5 goes up to 10.
  struct Case {
    float left;
    const char* clock;
    bool large;
  } cases[] = {
      {90, "1:30", false},
      {119.7f, "1:59", false},
      {60, "1:00", false},
      {59.5f, "0:59", false},
      // Minutes unpadded, seconds two digits, halves away from zero.
      {65, "1:05", false},
      {9, "0:09", true},
      {9.5f, "0:10", true},
      {30.2f, "0:30", false},
      {30, "0:30", true},
      {0.4f, "0:00", true},
  };
  freeze();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    timer->startTimer(c.left);  // no game time passes: the clock shows exactly this
    EXPECT_EQ(timer->TimerText->text, c.clock);
    EXPECT_EQ(timer->OnScreenTimer->text, c.clock);
    EXPECT_EQ(countdownShown(), c.large);
    EXPECT_FALSE(timer->stop);
    EXPECT_FALSE(cTimer::timeUpReward) << "a whole minute left is not a time-up";
  }
  // The 0.4 s row also read 0:00 without ending the leg. A leg of exactly zero ends inside
  // startTimer, with no frame stepped.
  timer->startTimer(0);
  EXPECT_TRUE(timer->stop);
  EXPECT_TRUE(cTimer::timeUpReward);
  EXPECT_EQ(timer->TimerText->text, "0:00");
}

TEST_F(TimerTest, RunningOutFreezesTheGameOnceAndTheClockStopsWriting) {
  build();
  timer->startTimer(31);
  // After 54 frames about 30.1 s are left, just above the limit of the large countdown; the next
  // 12 frames bring it to about 29.9 s.
  run(0.9f);
  EXPECT_FALSE(countdownShown());
  run(0.2f);
  EXPECT_TRUE(countdownShown());  // 30 s or less left
  EXPECT_LE(cTimer::timeLeft, 30);
  // The three runs make 31.6 s, so the 31 s leg ends about half a second before the checks, well
  // within the three-second clip.
  run(30.5f);
  EXPECT_TRUE(timer->stop);
  EXPECT_EQ(vm::Time::timeScale(), 0);
  EXPECT_TRUE(MainGamePlay::timeup);
  EXPECT_TRUE(timeUpSoundPlaying());
  EXPECT_EQ(MainGamePlay::rewardCounter, 1);
  EXPECT_FALSE(timer->sliderA->interactable);
  EXPECT_FALSE(timer->stopBtn->interactable);
  EXPECT_TRUE(game::SplineInterpolator::isLerpZero);
  // The mark proves something only with game time moving again: at time scale 0 the text could
  // stay unchanged merely because the clock was waiting.
  timer->TimerText->setText("mark");
  vm::Time::setTimeScale(1);
  run(1);
  EXPECT_EQ(timer->TimerText->text, "mark");  // the display routine has ended
  EXPECT_EQ(MainGamePlay::rewardCounter, 1);
  EXPECT_EQ(timer->minutes, 0);
  EXPECT_EQ(timer->seconds, 0);
  const std::vector<app::TimerAtStop> noStops;
  EXPECT_EQ(app::timerJson(engine->events(), noStops)["time_ups"].size(), 1u) << "TimeUP ran once";
}

TEST_F(TimerTest, TheTimeUpOffersAVideoOnlyWhenOneIsLoadedAndContinuesAreLeft) {
  // failuresBefore is the count before this time-up, which adds one: 3 becomes 4 and is refused
  // although a video is loaded. The four flags are the expected switches of SaveMe, TU,
  // InterstitialBtn and RewardBtn, in that order.
  struct Case {
    const char* what;
    int failuresBefore;
    bool loaded;
    bool offer, panel, retry, watch;
    const char* message;
  } cases[] = {
      {"video loaded", 0, true, true, false, false, true, ""},
      {"no video", 2, false, false, true, true, false, ""},
      // The watch button stays as the scene has it (hidden there).
      {"fourth failure", 3, true, false, true, true, true, "You already got 3 Reward, Retry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build();
    MainGamePlay::rewardCounter = c.failuresBefore;
    vexa->isReady = c.loaded;
    timeUp();
    EXPECT_EQ(timer->SaveMe->activeSelf(), c.offer);
    EXPECT_EQ(timer->TU->activeSelf(), c.panel);
    EXPECT_EQ(timer->InterstitialBtn->activeSelf(), c.retry);
    EXPECT_EQ(timer->RewardBtn->activeSelf(), c.watch);
    EXPECT_EQ(timer->rewardText->text, c.message);
    EXPECT_EQ(MainGamePlay::rewardCounter, c.failuresBefore + 1);
    // SetUp runs once for the whole test, so each row takes down its own engine and statics before
    // the next build(). Otherwise the failure count and the time-up flag would carry over.
    engine.reset();
    vmtest::resetGameStatics();
  }
}

TEST_F(TimerTest, AWatchedVideoGivesAMinuteOnceAndTheSecondOneLeavesForTheSelection) {
  build();
  vexa->isReady = true;
  timeUp();
  // The callback for a finished video is called by hand, so nothing has to be played and no frame
  // passes before the checks. That is why the minute is still a full 60.
  ads->OnAdFinished();
  EXPECT_FALSE(cTimer::timeUpReward);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(cTimer::timeLeft, 60);
  EXPECT_EQ(cTimer::timeLeft1, 60);
  EXPECT_FALSE(timer->stop);
  EXPECT_FALSE(timeUpSoundPlaying()) << "the sound the restart provokes is stopped at once";
  EXPECT_TRUE(MainGamePlay::timeup);
  EXPECT_FALSE(timer->TU->activeSelf());
  EXPECT_TRUE(timer->sliderA->interactable);
  EXPECT_EQ(timer->sliderA->value(), 0);
  EXPECT_TRUE(timer->stopBtn->interactable);
  EXPECT_FALSE(game::SplineInterpolator::isLerpZero);
  run(1);
  EXPECT_NEAR(cTimer::timeLeft, 59, 0.02f);  // and the leg goes on
  EXPECT_EQ(timer->TimerText->text, "0:59");

  // A second time-up in this scene is not counted again, and its video gives no time.
  run(5);
  // Six seconds have run since the grant, which puts this run-out past the five seconds in which
  // it would be ignored. Any sooner, and the assertion inside timeUp() would fail.
  timeUp();
  EXPECT_EQ(MainGamePlay::rewardCounter, 1);
  scenes::registerAll();
  vm::AdService& service = engine->services().ads();
  service.setVideoSeconds(0.1f);
  // Taken just before the callback, so that history()[requests] is the first entry the callback
  // adds, whatever was asked for earlier.
  const size_t requests = service.history().size();
  ads->OnAdFinished();
  EXPECT_FALSE(game::SplineInterpolator::isLerpZero);
  EXPECT_EQ(service.history()[requests].event, "show");
  EXPECT_EQ(service.history()[requests].unitId, "Interstitial_Android");
  // The scene change is looked at after a frame, not straight after the call that asks for it.
  step();
  EXPECT_EQ(engine->scenes().activeSceneIndex(), 1);
}

TEST_F(TimerTest, AWatchedVideoRunsEveryWaitingContinuation) {
  build();
  timeUp();
  // Both flags are set by hand on top of the time-up, so one callback finds two continuations
  // waiting and has to clear both. No video was marked as loaded here; the callback does its work
  // regardless.
  MainGamePlay::explodedReward = true;
  MainGamePlay::Explode = true;
  ads->OnAdFinished();
  EXPECT_FALSE(cTimer::timeUpReward);
  EXPECT_FALSE(MainGamePlay::explodedReward);
  EXPECT_FALSE(MainGamePlay::Explode);  // resumed from the station
  EXPECT_FALSE(timer->stop);
  EXPECT_EQ(vm::Time::timeScale(), 1);
}

TEST_F(TimerTest, FreeModeNeverCounts) {
  build(true);
  EXPECT_EQ(timer->TimerText->text, "--:--");
  EXPECT_FALSE(timer->OnScreenTimer->gameObject().activeSelf());
  EXPECT_TRUE(timer->stop);
  // An explicit start with a half-second leg, then six times that long to run: the start itself
  // has to be refused, not just the automatic one at the beginning of the scene.
  timer->startTimer(0.5f);
  run(3);
  EXPECT_TRUE(timer->stop);
  EXPECT_FALSE(cTimer::timeUpReward);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_EQ(timer->TimerText->text, "--:--");
  EXPECT_FALSE(countdownShown());
}

// For the five seconds after a granted minute a leg that runs out freezes nothing and
// offers nothing; the clock only stops.
TEST_F(TimerTest, RightAfterTheGrantedMinuteARunOutLegIsIgnored) {
  build();
  vexa->isReady = true;
  timeUp();
  ads->OnAdFinished();
  ASSERT_TRUE(timer->timeAdded);
  // The first time-up opened this panel. It is put away by hand, so that finding it open below
  // could only mean a new offer.
  timer->SaveMe->setActive(false);
  timer->startTimer(0.5f);
  run(1);
  EXPECT_TRUE(timer->stop);
  EXPECT_FALSE(cTimer::timeUpReward);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_FALSE(timer->TU->activeSelf());
  EXPECT_FALSE(timer->SaveMe->activeSelf());
  EXPECT_TRUE(timer->sliderA->interactable);
  EXPECT_EQ(MainGamePlay::rewardCounter, 1);
  // With the second already run this makes six, past the five-second window, so both marks of the
  // grant must have dropped.
  run(5);
  EXPECT_FALSE(timer->timeAdded);
  EXPECT_FALSE(timer->isRewardVideoAvailable);
}

// With two time-up clips the one drawn is the one stored, so the extra minute stops that one.
TEST_F(TimerTest, TheExtraMinuteStopsTheTimeUpClipThatWasDrawn) {
  for (int drawn : {0, 1}) {
    SCOPED_TRACE(drawn);
    build();
    auto& other = engine->world().create("timeUp1").addComponent<vm::AudioSource>();
    other.clip = vm::AudioClip::make("timeUp1", 3.0f);
    sounds->TimeupSounds.push_back(&other);
    vexa->isReady = true;
    // range(0, 2) gives 0 or 1. The loop looks for a seed whose first draw is the wanted index,
    // then seeds again with it so that the game's own draw repeats that result.
    for (std::uint64_t seed = 1;; ++seed) {
      vm::Random::seed(seed);
      if (vm::Random::range(0, 2) == drawn) {
        vm::Random::seed(seed);
        break;
      }
    }
    timeUp();
    // Holds only if nothing else drew a number between the seeding and the time-up. It is asserted
    // first because the checks below choose their clips by `drawn`.
    ASSERT_EQ(drawn, game::SoundController::TimeupIndex);
    const auto clip = [&](int i) { return sounds->TimeupSounds[static_cast<size_t>(i)]; };
    EXPECT_TRUE(clip(drawn)->isPlaying());
    EXPECT_FALSE(clip(1 - drawn)->isPlaying());
    ads->OnAdFinished();
    EXPECT_FALSE(clip(drawn)->isPlaying());
    engine.reset();
    vmtest::resetGameStatics();
  }
}

}  // namespace
