/*
 * Tests the simulation at two depths. The first group builds the test track in process and steps
 * the engine frame by frame, with scripted input applied before each step, then reads the train,
 * the throttle and the speedometer directly. The rest start the built binary with a data folder
 * and often a run script, and check its exit code and its summary or error line. The in-process
 * group works on static game state that outlives an engine, so that state is cleared before and
 * after each of its tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/headless/RunScript.h"
#include "app/headless/ScriptDriver.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/route/MainGamePlay.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using TempDir = vmtest::TempDir;

// Static members pass from one test to the next within this process; cruiseAt, for one, writes to
// two of them. Runs of the binary are processes of their own and need no reset.
void resetAll() {
  game::MainGamePlay::resetStatics();
  game::GameManagerAD::resetStatics();
  game::SplineInterpolator::resetStatics();
}

// Joins stderr to the captured output, so error lines can be checked through r.out. Where a test
// parses that output as JSON, stray text on stderr makes the parse fail.
vmtest::CommandRun runBinary(const std::string& args) {
  return vmtest::runCommand(std::string(VELDMARK_BINARY) + " " + args + " 2>&1");
}

// A test-track scene in process, driven frame by frame through the script path.
class TestTrack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order counts: the statics are cleared before the engine is built, the scenes are
    // registered before one is loaded by name, and the objects are looked up once it is loaded.
    // The raw pointers are borrowed from that scene and must not be used after it is gone.
    resetAll();
    scenes::registerAll();
    cfg.dataDir = dir.path;
    engine = std::make_unique<vm::Engine>(cfg);
    engine->scenes().loadNow("test-track");
    rig = engine->world().find(scenes::names::kTrainCamera);
    interp = rig->getComponent<game::SplineInterpolator>();
    throttle = engine->world().find(scenes::names::kThrottle)->getComponent<vm::Slider>();
    speedo = engine->world().find(scenes::names::kSpeedometer)->getComponent<vm::Text>();
  }
  void TearDown() override { resetAll(); }

  // Script time starts at 0 on each call, however long the engine has been running, so a second
  // play in one test writes its times afresh.
  void play(const std::string& script, int frames) {
    app::ScriptDriver d(app::parseRunScript(script, "test"), "test");
    for (int f = 0; f < frames; ++f) {
      // Input goes in before the step, so an action timed 0 already acts on the first frame. The
      // time is worked out from the frame number and not summed up, so no rounding error builds
      // up.
      d.apply(*engine, f / 60.0);
      engine->step(1.0f / 60);
    }
  }
  // The train running steadily at `v`: throttle and smoothing memory both there.
  void cruiseAt(float v) {
    engine->step(1.0f / 60);  // let the controller start the run
    // These values have to move together. With the throttle alone the train would still be
    // gathering speed: from rest, full throttle has reached just 39 after ten seconds.
    throttle->setValue(v);
    interp->lastSliderValue = v;
    game::SplineInterpolator::newSliderValue = v;
    game::GameManagerAD::tLerp = v;
  }

  // Declared before the engine and so destroyed after it: the data folder outlives the engine that
  // was given it.
  TempDir dir;
  vm::EngineConfig cfg;
  std::unique_ptr<vm::Engine> engine;
  vm::GameObject* rig = nullptr;
  game::SplineInterpolator* interp = nullptr;
  vm::Slider* throttle = nullptr;
  vm::Text* speedo = nullptr;
};

}  // namespace

TEST_F(TestTrack, FullThrottleFromRestReads39After10Seconds) {
  // 600 frames are 10 s. The figures fit a speed fraction of 1 - exp(-0.05 t): at t = 10 that is
  // 0.393, shown as 39. Its integral over the run is 10 - 0.393 / 0.05, about 2.13, the path time
  // expected below.
  play("0 throttle 1", 600);
  EXPECT_FLOAT_EQ(throttle->value(), 1.0f);
  EXPECT_EQ(speedo->text, "39");
  // Path time is the integral of the speed fraction.
  EXPECT_NEAR(interp->mCurrentTime, 10 - (1 - std::exp(-0.5f)) / 0.05f, 0.01f);
}

TEST_F(TestTrack, CoastFromASteady60To5InFiveSeconds) {
  cruiseAt(0.6f);
  play("0 throttle 0", 300);
  EXPECT_EQ(speedo->text, "5");
}

TEST_F(TestTrack, StopButtonBrakesFrom80WithTheThrottleHeldAtZero) {
  cruiseAt(0.8f);
  // The driver is applied once and the engine stepped by hand, because the throttle has to be
  // checked after every frame, which play() does not allow. The 184 frames are a little over 3 s.
  app::ScriptDriver d(app::parseRunScript("0 press StopButton", "test"), "test");
  d.apply(*engine, 0);
  for (int f = 0; f < 184; ++f) {
    engine->step(1.0f / 60);
    // An ASSERT, so that the test stops at the first bad frame and does not report the same fault
    // for the rest.
    ASSERT_FLOAT_EQ(throttle->value(), 0.0f) << "frame " << f;
  }
  EXPECT_TRUE(game::GameManagerAD::isPressed);
  EXPECT_EQ(speedo->text, "5");
  // This play has a driver of its own that counts from 0, so the release is due in the very next
  // frame.
  play("0 release StopButton", 1);
  EXPECT_FALSE(game::GameManagerAD::isPressed);
  EXPECT_FALSE(game::GameManagerAD::isStopBtnPressed);
}

TEST_F(TestTrack, TheRigGoesRoundTheLoopAtAnHonestSpeed) {
  cruiseAt(1.0f);
  // Taken after cruiseAt, which steps one frame itself and may have moved the train. The empty
  // script then leaves the controls as cruiseAt set them.
  vm::Vec3 start = rig->transform().position();
  play("", 60 * 10);
  // 10 s at 100 km/h is 277.8 m; most of it on the first straight.
  EXPECT_NEAR(vm::math::distance(start, rig->transform().position()), 277.8f, 3.0f);
  EXPECT_EQ(speedo->text, "100");
}

TEST(SimRunner, SummaryThroughTheBinary) {
  TempDir dir;
  auto script = dir.write("full.run", "0 throttle 1\n");
  // The same drive as the first in-process test, so the readout must be 39 again, and the path
  // time, about 2.13 there, must pass 2.0.
  vmtest::CommandRun r = runBinary("sim --scene test-track --fps 60 --seconds 10 --json --input " +
                                   script.string() + " --data-dir " + dir.path.string());
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["scene"], "test-track");
  EXPECT_EQ(j["mode"], "timer");
  EXPECT_EQ(j["frames"], 600);
  EXPECT_NEAR(j["game_time"].get<double>(), 10.0, 1e-3);
  EXPECT_EQ(j["readout"], "39");
  EXPECT_GT(j["path_time"].get<double>(), 2.0);
  EXPECT_TRUE(j["log"].is_array());
}

TEST(SimRunner, TheOneLineSummaryNamesTheReadoutOnlyWhereThereIsASpeedometer) {
  TempDir dir;
  // No --fps is given; the 60 frames expected for one second are the default rate.
  const std::string data = " --seconds 1 --data-dir " + dir.path.string();
  vmtest::CommandRun track = runBinary("sim --scene test-track" + data);
  EXPECT_THAT(track.out, testing::HasSubstr("readout 0 km/h, path time"));
  vmtest::CommandRun menu = runBinary("sim --scene menu" + data);
  EXPECT_THAT(menu.out,
              testing::HasSubstr("scene menu: 60 frames, game time 1 s, no speed readout"));
}

TEST(SimRunner, BadArgumentsGiveOneLineAndExitCode2) {
  TempDir dir;
  auto bad = dir.write("bad.run", "0 throttle 1\n1 jump\n");
  struct Case {
    std::string args, needle;
  } cases[] = {
      {"sim --fps abc", "fps"},
      {"sim --scene nowhere --seconds 1", "unknown scene 'nowhere'"},
      {"sim --level 7 --seconds 1", "--level must be 1, 2, 3 or 4"},
      {"sim --seconds 1 --input " + bad.string(), "bad.run:2: unknown action 'jump'"},
      {"sim --seconds 1 --input /nonexistent.run", "cannot read the run script"},
      {"sim --seconds 1 --input " + dir.write("ghost.run", "0 tap Ghost\n").string(),
       "no active object named 'Ghost'"},
      {"sim --seconds 1 --settings /nonexistent.json",
       "settings file '/nonexistent.json' not found"},
      {"sim --seconds 1 --mode fast", "--mode"},
      {"sim --seconds 1 --ads sometimes", "--ads"},
      {"fly", "fly"},
  };
  for (const auto& c : cases) {
    vmtest::CommandRun r = runBinary(c.args + " --data-dir " + dir.path.string());
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.needle), std::string::npos) << c.args << "\n" << r.out;
    // Counts line ends, so a usage text printed after the error would fail the case.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << "\n" << r.out;
  }
}

namespace {

// L1 dawdled to its time-up, the offer's video watched: to its end, or skipped by the script.
nlohmann::json timeUpVideo(const TempDir& dir, const std::string& ending) {
  // Nobody drives, so the 90 s allowance runs out, the tap at 91 finds the offer on screen, and
  // the run stops at 95. `ending` follows that tap in the script, so its times must be 91 or
  // later: times may not go backwards.
  auto script = dir.write("video.run", "91 tap WatchVideoButton\n" + ending);
  vmtest::CommandRun r = runBinary("sim --level 1 --seconds 95 --json --input " + script.string() +
                                   " --data-dir " + dir.path.string());
  EXPECT_EQ(r.code, 0) << r.out;
  // The output of a failed run is an error text, and parsing it would throw; the failure is
  // already recorded above.
  return r.code == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
}

// The whole log entry has to equal `line`; a part of one does not count.
bool logged(const nlohmann::json& j, const std::string& line) {
  for (const auto& l : j["log"])
    if (l == line) return true;
  return false;
}

}  // namespace

// Every panel a run ends on is in the summary as it came up: the crash's offer or its failure
// panel, the derailment's, the completion's.
TEST(SimRunner, ThePanelsARunEndsOnAreInItsSummary) {
  TempDir dir;
  // The drive to the first stop, with the doors opened and closed there. Its last action is at
  // 64.6125 s, so what a case appends must not be earlier; the one that uses it throttles up again
  // at 74.6292.
  const std::string toTheFirstStop =
      "17.5125 throttle 1\n29.1458 throttle 0\n35.8958 press StopButton\n"
      "36.0958 release StopButton\n53.4792 tap DoorOpenButton\n64.6125 tap DoorCloseButton\n";
  struct Case {
    const char* what;
    std::string args, script;
    std::vector<std::string> panels;
  };
  // The three crash cases share the same full throttle at 18 s and differ in the video: offered
  // and left alone, not to be had, or watched. With --ads none there is no offer and the failure
  // panel comes up at once.
  const Case cases[] = {
      {"crash, video ready", "--seconds 40", "18 throttle 1\n", {"SaveMePanel in"}},
      {"crash, no video", "--seconds 40 --ads none", "18 throttle 1\n", {"GameOverPanel in"}},
      {"crash, video watched",
       "--seconds 60",
       "18 throttle 1\n37 tap WatchVideoButton\n",
       {"SaveMePanel in", "SaveMePanel out", "GameOverPanel in", "GameOverPanel out"}},
      {"switch point missed",
       "--seconds 95 --seed 28",
       toTheFirstStop + "74.6292 throttle 1\n",
       {"GameOverPanel in"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One file name serves each case in turn, since a run has ended before the next script is
    // written.
    auto script = dir.write("run.run", c.script);
    vmtest::CommandRun r = runBinary("sim --level 1 --json " + c.args + " --input " +
                                     script.string() + " --data-dir " + dir.path.string());
    ASSERT_EQ(r.code, 0) << r.out;
    const auto run = nlohmann::json::parse(r.out);
    std::vector<std::string> panels;
    // Each entry becomes its name with "in" or "out", so the comparison covers the order of the
    // panels as well as which ones came up.
    for (const auto& p : run["panels"])
      panels.push_back(p["panel"].get<std::string>() + (p["shown"] ? " in" : " out"));
    EXPECT_EQ(panels, c.panels);
  }
  vmtest::CommandRun done = runBinary("sim --level 1 --json --seed 28 --seconds 1070 --input " +
                                      std::string(VELDMARK_SOURCE_DIR) +
                                      "/scripts/l1-complete.run --data-dir " + dir.path.string());
  ASSERT_EQ(done.code, 0) << done.out;
  const auto panels = nlohmann::json::parse(done.out)["panels"];
  ASSERT_EQ(panels.size(), 1u) << panels.dump();
  EXPECT_EQ(panels[0]["panel"], "LevelCompletePanel");
}

TEST(SimRunner, AScriptSkipsAVideoOnScreenAndOtherwiseItPlaysToItsEnd) {
  TempDir dir;
  const auto watched = timeUpVideo(dir, "");
  EXPECT_TRUE(logged(watched, "Vexa Ads Rewarded Ad Completed"));
  // Game time stops at the time-up near 90, and the run lasts 95 s on the script's clock, so 90.5
  // is passed only if the video has ended and let time go on before then.
  EXPECT_GT(watched["game_time"].get<double>(), 90.5);  // time runs again

  // Half a second after the tap that starts the video, while it is still on screen.
  const auto skipped = timeUpVideo(dir, "91.5 tap Skip\n");
  EXPECT_TRUE(logged(skipped, "Showing Ad: Rewarded_Android"));
  EXPECT_FALSE(logged(skipped, "Vexa Ads Rewarded Ad Completed"));
  EXPECT_NEAR(skipped["game_time"].get<double>(), 90, 0.05);  // still frozen at the time-up

  // The summary as it happened: the legs, the time-up, the panels, the video, the freeze.
  for (const auto* j : {&watched, &skipped}) {
    // Comparing the pointers tells the two summaries apart; the expectations that differ below
    // hang on this flag.
    const bool watchedIt = j == &watched;
    SCOPED_TRACE(watchedIt ? "watched" : "skipped");
    const auto& timer = (*j)["timer"];
    ASSERT_EQ(timer["time_ups"].size(), 1u);
    const double up = timer["time_ups"][0];
    EXPECT_NEAR(up, 90, 0.05);
    EXPECT_EQ(timer["legs"][0]["allowance"], 90);
    EXPECT_EQ(timer["legs"].size(), watchedIt ? 2u : 1u);  // the minute is a leg of its own
    auto eventsOf = [](const nlohmann::json& list, const char* key) {
      std::vector<std::string> out;
      for (const auto& e : list) out.push_back(e[key].get<std::string>());
      return out;
    };
    const auto ads = eventsOf((*j)["ads"], "event");
    using Names = std::vector<std::string>;
    // Ad loads made before the offer are cut off, so the list begins at the first "show". Without
    // one it is empty and the comparison fails.
    const Names afterShow(std::find(ads.begin(), ads.end(), "show"), ads.end());
    // The reward follows a completed video and is absent after a skipped one. In both lists the
    // next video is loaded afterwards.
    const Names watchedAds{"show", "start", "completed", "reward", "load", "loaded"};
    const Names skippedAds{"show", "start", "skipped", "load", "loaded"};
    EXPECT_EQ(afterShow, watchedIt ? watchedAds : skippedAds);
    Names panels;
    for (const auto& p : (*j)["panels"])
      panels.push_back(p["panel"].get<std::string>() + (p["shown"] ? " in" : " out"));
    // SaveMePanel goes out before TimeUpPanel comes in. A watched video closes the second panel as
    // well, a skipped one leaves it up.
    Names offered{"SaveMePanel in", "SaveMePanel out", "TimeUpPanel in"};
    if (watchedIt) offered.push_back("TimeUpPanel out");
    EXPECT_EQ(panels, offered);
    const auto& scale = (*j)["time_scale"];
    // The first entry is the freeze to 0 at the time-up. The watched run has a second one for the
    // moment time is released.
    ASSERT_EQ(scale.size(), watchedIt ? 2u : 1u);
    EXPECT_EQ(scale[0]["scale"], 0);
    EXPECT_NEAR(scale[0]["time"].get<double>(), up, 1e-3);
    EXPECT_EQ((*j)["result"]["state"], watchedIt ? "running" : "time-up");
    // The time-up counts as a failure even where the video let the run go on; `continued` tells
    // the two apart.
    EXPECT_EQ((*j)["result"]["failures"], 1);
    EXPECT_EQ((*j)["result"]["continued"], watchedIt ? 1 : 0);
  }

  // With no video on screen, "Skip" is an object like any other.
  auto stray = dir.write("stray.run", "1 tap Skip\n");
  vmtest::CommandRun r = runBinary("sim --level 1 --seconds 2 --input " + stray.string() +
                                   " --data-dir " + dir.path.string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("no active object named 'Skip'"), std::string::npos) << r.out;
}

TEST(SimRunner, TheSameRunTwiceGivesTheSameSummary) {
  TempDir dir;
  // Driven to the first stop, then left to run out of time; with every second load failing
  // there is no video to offer, and the retry leaves for the selection.
  auto script = dir.write("again.run",
                          "18 throttle 1\n27 throttle 0.5\n30 throttle 0.05\n"
                          "57 tap DoorOpenButton\n72 tap DoorCloseButton\n"
                          "150 tap TimeUpRetryButton\n");
  const std::string cmd = "sim --level 1 --seconds 180 --json --ads flaky --input " +
                          script.string() + " --data-dir " + dir.path.string();
  // The two runs follow one another, the second in the data folder as the first left it, so the
  // summary must not depend on what an earlier run saved there.
  vmtest::CommandRun first = runBinary(cmd), second = runBinary(cmd);
  ASSERT_EQ(first.code, 0) << first.out;
  // Compared as raw text, so the order of the keys and the printed digits of each number must
  // agree too.
  EXPECT_EQ(first.out, second.out);
  auto j = nlohmann::json::parse(first.out);
  EXPECT_EQ(j["scene"], "L1");
  EXPECT_NE(std::find(j["log"].begin(), j["log"].end(),
                      "Error loading Ad Unit Rewarded_Android: NO_FILL - no ad to fill the unit"),
            j["log"].end());
}

TEST(SimRunner, TheLicenceRecordsEachPunch) {
  TempDir dir;
  // The six-stop script keeps 60 km/h through the 30 zones it meets.
  const std::string script = std::string(VELDMARK_SOURCE_DIR) + "/scripts/l1-six-stops.run";
  // Free mode has no timed legs, as checked below, so no time-up cuts the 500 s short.
  vmtest::CommandRun r = runBinary("sim --level 1 --mode free --seconds 500 --json --input " +
                                   script + " --data-dir " + dir.path.string());
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["mode"], "free");
  EXPECT_TRUE(j["timer"]["legs"].empty());
  const auto& licence = j["licence"];
  ASSERT_FALSE(licence["events"].empty());
  // Each event stands for one hole here: the first must report a count of 1, and the total must
  // match the number of events.
  EXPECT_EQ(licence["holes"], licence["events"].size());
  EXPECT_EQ(licence["events"][0]["event"], "punched");
  EXPECT_EQ(licence["events"][0]["holes"], 1);
  EXPECT_FALSE(licence["burned"]);
  int punched = 0;
  // Counts the punches a second way, from the judgements: each text that starts with "Speed
  // Camera: " adds 1, and the sum must equal the holes in the licence.
  for (const auto& judgement : j["judgements"])
    punched += judgement["sr"].get<std::string>().starts_with("Speed Camera: ");
  EXPECT_EQ(punched, licence["holes"]);
}
