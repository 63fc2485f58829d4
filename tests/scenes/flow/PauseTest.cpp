// Pause and the small HUD widgets of a level: the pause panel with its interstitial, the back
// key, the panels' ways out, the tools tray with its frame counter, the blink and the flash.
#include "FlowFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/audio/AudioManager.h"
#include "game/frontend/ButtonsFlags.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/SpeedLimit.h"

using namespace flow_test;

namespace {

// Every test starts in L1 with the controls live. The statics that pausing changes, such as the
// time scale, the listener volume and the offer flags, are read directly, next to what the HUD
// shows.
class Pause : public Flow {
 protected:
  Pause() {
    load("L1");
    // The HUD takes no touches until the green signal at 17.5 s, so a shorter wait would make the
    // first tap on the pause button fail.
    seconds(17.6f);  // the opening show has handed over
  }
  // Press and release each get a frame of their own, so two calls in a row count as two separate
  // presses.
  void backKey() {
    engine.input().keyDown(vm::Key::Back);
    engine.step(kFrame);
    engine.input().keyUp(vm::Key::Back);
    engine.step(kFrame);
  }
  bool paused() const { return shown("PausePanel"); }
};

TEST_F(Pause, PauseFreezesWithTheInterstitialHalfASecondLaterAndResumeGivesItAllBack) {
  ASSERT_TRUE(tap("PauseButton"));
  EXPECT_TRUE(paused());
  EXPECT_TRUE(shown("ResumeButton"));
  EXPECT_FALSE(shown("PauseButton"));
  // The hint is blanked with a single space, not an empty string, and the comparison is exact.
  EXPECT_EQ(text("KeepEyeHint"), " ");
  EXPECT_EQ(vm::AudioListener::volume(), 0);
  EXPECT_TRUE(game::AudioManager::isPause);
  EXPECT_FALSE(text("PauseTip").empty());
  const auto log = vm::Debug::lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Show ads on pause"), log.end());
  EXPECT_EQ(vm::Time::timeScale(), 1);  // the game runs on for a moment
  // 0.6 s outlasts the half-second delay, so the freeze falls between the two time scale checks.
  seconds(0.6f);
  EXPECT_EQ(vm::Time::timeScale(), 0);

  ASSERT_TRUE(tap("ResumeButton"));
  EXPECT_FALSE(paused());
  EXPECT_TRUE(shown("PauseButton"));
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_EQ(text("KeepEyeHint"), "Keep Eye on Max Speed Limit");
  EXPECT_EQ(vm::AudioListener::volume(), 1);
  EXPECT_FALSE(game::AudioManager::isPause);
}

// Resuming does not call off the freeze already under way: at 0.6 s the panel is gone, yet time
// stands at 0. It takes another pause and resume to set the scale back to 1.
TEST_F(Pause, AResumeWithinHalfASecondStillFreezesAndASecondPauseAndResumeRestarts) {
  ASSERT_TRUE(tap("PauseButton"));
  ASSERT_TRUE(tap("ResumeButton"));
  seconds(0.6f);
  EXPECT_FALSE(paused());
  EXPECT_EQ(vm::Time::timeScale(), 0);
  ASSERT_TRUE(tap("PauseButton"));
  ASSERT_TRUE(tap("ResumeButton"));
  EXPECT_EQ(vm::Time::timeScale(), 1);
}

TEST_F(Pause, NeitherThePauseButtonNorTheBackKeyActsWhileAContinueOfferIsUp) {
  // The flags are statics, raised one at a time and lowered again, so each must block both ways of
  // pausing by itself and none carries over into the next round.
  for (bool* offer : {&game::cTimer::timeUpReward, &game::MainGamePlay::explodedReward,
                      &game::SpeedLimit::rewardPunched}) {
    *offer = true;
    tap("PauseButton");
    backKey();
    EXPECT_FALSE(paused());
    *offer = false;
  }
}

TEST_F(Pause, TheBackKeyPausesAndResumesOnlyOnceTheShowIsOver) {
  // The fixture has already run past the show, so the level is loaded afresh: the first press
  // comes at 10 s, before the handover, and the second after 18 s, past it.
  load("L1");
  seconds(10);
  backKey();
  EXPECT_FALSE(paused());
  seconds(8);
  backKey();
  EXPECT_TRUE(paused());
  backKey();
  EXPECT_FALSE(paused());
}

TEST_F(Pause, ThePanelsLeadHomeOrToTheSelection) {
  struct Case {
    const char* panel;   // shown first, or none: paused
    const char* button;  // tapped, or none: the back key
    int scene;
    bool splash;
  };
  // Of the four ways out, only the home button raises the splash flag; the back key on a completed
  // level reaches the same scene 0 without it.
  constexpr Case kCases[] = {
      {nullptr, "HomeButton", 0, true},
      {nullptr, "LevelSelectButton", 1, false},
      {"GameOverPanel", nullptr, 1, false},
      {"LevelCompletePanel", nullptr, 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.button ? c.button : c.panel);
    load("L1");
    seconds(17.6f);
    // Cleared after the load, so a true value at the end can only come from the way out being
    // tried.
    game::MainMenu::isSplash = false;
    if (c.panel)
      obj(c.panel)->setActive(true);
    else
      ASSERT_TRUE(tap("PauseButton"));
    // In the two paused rows the freeze has set in by now, so the time scale of 1 checked below
    // shows that leaving undoes it.
    seconds(0.6f);
    if (c.button)
      ASSERT_TRUE(tap(c.button));
    else
      backKey();
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(vm::Time::timeScale(), 1);
    EXPECT_EQ(vm::AudioListener::volume(), 1);
    EXPECT_EQ(game::MainMenu::isSplash, c.splash);
  }
}

TEST_F(Pause, TheToolsTrayShowsTheFrameCounterAndSwitchesTheTimeScale) {
  EXPECT_FALSE(shown("FpsCounter"));
  ASSERT_TRUE(tap("ToolsButton"));
  for (const char* n :
       {"FpsCounter", "ToolsTray", "SlowMotionButton", "NormalSpeedButton", "ToolsHideButton"})
    EXPECT_TRUE(shown(n)) << n;
  EXPECT_FALSE(shown("ToolsButton"));
  seconds(1.1f);
  EXPECT_EQ(text("FpsCounter"), "60 fps");  // a steady 60 frames a second
  ASSERT_TRUE(tap("SlowMotionButton"));
  EXPECT_FLOAT_EQ(vm::Time::timeScale(), 0.2f);
  ASSERT_TRUE(tap("NormalSpeedButton"));
  EXPECT_EQ(vm::Time::timeScale(), 1);
  // Frozen time freezes the counter.
  vm::Time::setTimeScale(0);
  // Thirty steps of 1/30 s make a full second at half the frame rate: a counter still running on
  // frozen time would have the chance to drop from 60.
  for (int i = 0; i < 30; ++i) engine.step(1.0f / 30);
  EXPECT_EQ(text("FpsCounter"), "60 fps");
  vm::Time::setTimeScale(1);
  ASSERT_TRUE(tap("ToolsHideButton"));
  EXPECT_FALSE(shown("FpsCounter"));
  EXPECT_TRUE(shown("ToolsButton"));
}

TEST_F(Pause, TheOverSpeedLineBlinksAndATouchFlashesForATenthOfASecond) {
  const vm::Graphic* line = obj("OverSpeed")->getComponent<vm::Graphic>();
  // The phase of the blink at this moment is unknown, so the test compares against it: flipped
  // after one second, back again after two.
  const bool now = line->enabled;
  seconds(1);
  EXPECT_NE(line->enabled, now);
  seconds(1);
  EXPECT_EQ(line->enabled, now);

  engine.input().pointerDown({640, 500});
  engine.step(kFrame);
  EXPECT_TRUE(shown("TouchFlash"));
  engine.input().pointerUp({640, 500});
  // Slightly more than the flash's tenth of a second, counted from after the frame that showed it.
  seconds(0.12f);
  EXPECT_FALSE(shown("TouchFlash"));
}

}  // namespace
