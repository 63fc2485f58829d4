// The whole way through the real binary, by scripted taps on a fresh data directory: splash,
// the first name, the greeting, the selection with only L1 open, L1 behind its loading bar, the
// opening show to the green signal, pause, resume, pause, home to the menu without the splash,
// and the back key's quit confirmation answered yes. A picture at each step, each checked where
// the engine hit tests the controls that must be there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "SceneRects.h"
#include "WindowShots.h"
#include "engine/Engine.h"
#include "game/progress/CryptograpicEncryption.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"
#include "support/WindowDisplay.h"

namespace fs = std::filesystem;
using namespace window_test;
namespace pal = scenes::ui::palette;

namespace {

class FlowWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { scenes::registerAll(); }
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(vmtest::displayAvailable(why)) << why;
    dir_ = fs::temp_directory_path() /
           ("veldmark-flow-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plays the script at sim's fixed frames for `seconds`, taking the named pictures on the
  // way; returns the exit code and what the game printed.
  vmtest::CommandRun play(const std::string& script, double seconds,
                          const std::vector<std::pair<double, std::string>>& shots,
                          const std::string& start = "--ads none") {
    std::string args = " --width 1280 --height 720 " + start + " --data-dir " +
                       (dir_ / "data").string() + " --input " + script + " --fast-forward " +
                       std::to_string(seconds);
    // A run the script does not end stops a moment after the fast-forward.
    args += " --screenshot-after " + std::to_string(seconds + vmtest::kDrawnBeforeShot) +
            " --screenshot " + (dir_ / "end.png").string();
    for (const auto& [at, name] : shots)
      args += " --snapshot " + std::to_string(at) + ":" + (dir_ / (name + ".png")).string();
    return vmtest::runInWindow(args);
  }
  Png shot(const std::string& name) {
    Png p = readPng(dir_ / (name + ".png"));
    EXPECT_EQ(p.width, 1280) << name;
    return p;
  }
  std::string scriptFile(const std::string& text) {
    std::ofstream(dir_ / "flow.run") << text;
    return (dir_ / "flow.run").string();
  }

  fs::path dir_;
};

TEST_F(FlowWindow, FromAFirstLaunchIntoL1AndBackOutOfTheGame) {
  const std::string script = std::string(VELDMARK_SOURCE_DIR) + "/scripts/menu-to-l1.run";
  const int code = play(script, 60,
                        {{2, "splash"},
                         {8.8, "name"},
                         {10, "board"},
                         {13.5, "greeting"},
                         {15.5, "select"},
                         {16.5, "loading"},
                         {25, "show"},
                         {35.5, "go"},
                         {37.8, "paused"},
                         {39, "resumed"},
                         {46.5, "home"},
                         {47.5, "quit"}})
                       .code;
  EXPECT_EQ(code, 0) << "the quit confirmation's yes must end the game cleanly";

  Rects menu("menu");
  {
    SCOPED_TRACE("splash");
    const Png p = shot("splash");
    EXPECT_GT(p.share({0, 0, 1280, 720}, rgbOf(pal::kSplash), 20), 0.8f);
    EXPECT_GT(p.bright(menu("SplashTitle")), 500) << "no title drawn";
  }
  {
    SCOPED_TRACE("name entry");
    const Png p = shot("name");
    EXPECT_GT(p.share(inner(menu("DriverNameInput")), {241, 241, 241}, 40), 0.6f);
    EXPECT_GT(p.bright(menu("NamePanelTitle")), 300) << "no \"Enter Name\" drawn";
    EXPECT_LT(p.share(inner(menu("PlayButton")), rgbOf(pal::kGo)), 0.2f) << "play usable";
  }
  {
    SCOPED_TRACE("badge board after the first name");
    const Png p = shot("board");
    EXPECT_GT(p.bright(menu("BadgeBoardTitle")), 300);
    EXPECT_GT(p.bright(menu("BadgeBoardCloseButton")), 50);
  }
  {
    SCOPED_TRACE("greeting");
    const Png p = shot("greeting");
    EXPECT_GT(p.share(menu("Greeting"), rgbOf(pal::kGold), 90), 0.02f) << "no greeting drawn";
    EXPECT_GT(p.share(inner(menu("PlayButton")), rgbOf(pal::kGo)), 0.5f) << "play not offered";
  }
  Rects select("select");
  {
    SCOPED_TRACE("selection, Timer Mode");
    const Png p = shot("select");
    EXPECT_GT(p.share(inner(select("Level1Button")), rgbOf(pal::kPurple)), 0.5f);
    for (const char* locked : {"Level2Button", "Level3Button", "Level4Button"})
      EXPECT_LT(p.share(inner(select(locked)), rgbOf(pal::kGreen)) +
                    p.share(inner(select(locked)), rgbOf(pal::kPurple)),
                0.1f)
          << locked << " looks open";
    EXPECT_GT(p.share(select("Level2Lock"), rgbOf(pal::kGold)), 0.3f) << "no padlock";
  }
  {
    SCOPED_TRACE("loading");
    const Png p = shot("loading");
    EXPECT_GT(p.bright(select("LoadingCaption")), 300);
    EXPECT_GT(p.bright(select("LoadingPercent")), 50) << "no percentage drawn";
    EXPECT_GT(p.share(select("LoadingProgress"), rgbOf(pal::kSplash), 30), 0.3f)
        << "the bar is not over the loading screen";
  }
  Rects level("L1");
  {
    SCOPED_TRACE("opening show, red signal");
    const Png p = shot("show");
    EXPECT_GT(p.bright(level("SignalMessage")), 300) << "no \"Wait for Green Signal!\"";
    EXPECT_GT(p.share(level("SignalRed"), {255, 0, 0}, 40), 0.6f);
  }
  {
    SCOPED_TRACE("green, handed over");
    const Png p = shot("go");
    EXPECT_GT(p.share(level("SignalGreen"), {0, 255, 0}, 40), 0.6f);
    EXPECT_GT(p.bright(level("SignalMessage")), 300) << "no \"GO! GO! GO!\"";
  }
  {
    SCOPED_TRACE("paused");
    const Png p = shot("paused");
    EXPECT_GT(p.share(inner(level("ResumeButton")), rgbOf(pal::kGo)), 0.4f);
    EXPECT_GT(p.share(inner(level("LevelSelectButton")), rgbOf(pal::kButton)), 0.4f);
    EXPECT_GT(p.bright(level("PauseTitle")), 300);
  }
  {
    SCOPED_TRACE("resumed");
    const Png p = shot("resumed");
    EXPECT_LT(p.share(inner(level("ResumeButton")), rgbOf(pal::kGo)), 0.2f) << "still paused";
    EXPECT_GT(p.bright(level("PauseButton")), 50) << "no pause button";
  }
  {
    SCOPED_TRACE("home, no splash");
    const Png p = shot("home");
    EXPECT_LT(p.share({0, 0, 1280, 720}, rgbOf(pal::kSplash), 20), 0.1f);
    EXPECT_GT(p.share(inner(menu("PlayButton")), rgbOf(pal::kGo)), 0.5f);
  }
  {
    SCOPED_TRACE("quit confirmation");
    const Png p = shot("quit");
    EXPECT_GT(p.share(inner(menu("ExitYesButton")), rgbOf(pal::kDanger)), 0.5f);
    EXPECT_GT(p.share(inner(menu("ExitNoButton")), rgbOf(pal::kGo)), 0.5f);
  }
}

// A finished L1 in Timer Mode opens L2 there, and only there.
TEST_F(FlowWindow, ASavedTimerModeScoreOpensL2InTimerModeOnly) {
  {
    vm::EngineConfig c;
    c.dataDir = dir_ / "data";
    vm::Engine e(c);
    game::CryptograpicEncryption::SetInt("ScorePurpleKey", 4200);
    vmtest::resetGameStatics();
  }
  const std::string script = scriptFile(
      "9 tap DriverNameInput\n9.3 type Mara\n9.6 tap SubmitNameButton\n14 tap PlayButton\n"
      "15 tap TimerModeButton\n16 tap BackToModeButton\n16.5 tap FreeModeButton\n");
  EXPECT_EQ(play(script, 18, {{15.5, "timer"}, {17, "free"}}).code, 0);
  Rects select("select");
  const Png timer = shot("timer"), free = shot("free");
  EXPECT_GT(timer.share(inner(select("Level2Button")), rgbOf(pal::kGreen)), 0.5f)
      << "L2 locked in Timer Mode";
  EXPECT_LT(timer.share(select("Level2Lock"), rgbOf(pal::kGold)), 0.05f) << "padlock on L2";
  EXPECT_LT(free.share(inner(select("Level2Button")), rgbOf(pal::kGreen)), 0.1f)
      << "L2 open in Free Mode";
  EXPECT_GT(free.share(select("Level2Lock"), rgbOf(pal::kGold)), 0.3f);
}

// A run script in the window sits a video out and closes it, as sim's video ends by itself: a
// time-up's offer taken, the leg goes on with its extra minute instead of a video left up.
TEST_F(FlowWindow, AScriptedRunClosesAWatchedVideoAndPlaysOn) {
  const std::string script = scriptFile("93 tap WatchVideoButton\n");
  const vmtest::CommandRun run = play(script, 115, {{114, "continued"}}, "--scene L1 --ads ready");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("Vexa Ads Rewarded Ad Completed"), std::string::npos) << run.out;
  Rects level("L1");
  const Png p = shot("continued");
  EXPECT_GT(p.bright(level("PauseButton")), 50) << "the video is still up";
  EXPECT_GT(p.bright(level("TimerText")), 50) << "no leg clock";
}

}  // namespace
