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

void resetAll() {
  game::MainGamePlay::resetStatics();
  game::GameManagerAD::resetStatics();
  game::SplineInterpolator::resetStatics();
}

vmtest::CommandRun runBinary(const std::string& args) {
  return vmtest::runCommand(std::string(VELDMARK_BINARY) + " " + args + " 2>&1");
}

// A test-track scene in process, driven frame by frame through the script path.
class TestTrack : public ::testing::Test {
 protected:
  void SetUp() override {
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

  void play(const std::string& script, int frames) {
    app::ScriptDriver d(app::parseRunScript(script, "test"), "test");
    for (int f = 0; f < frames; ++f) {
      d.apply(*engine, f / 60.0);
      engine->step(1.0f / 60);
    }
  }
  // The train running steadily at `v`: throttle and smoothing memory both there.
  void cruiseAt(float v) {
    engine->step(1.0f / 60);  // let the controller start the run
    throttle->setValue(v);
    interp->lastSliderValue = v;
    game::SplineInterpolator::newSliderValue = v;
    game::GameManagerAD::tLerp = v;
  }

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
  app::ScriptDriver d(app::parseRunScript("0 press StopButton", "test"), "test");
  d.apply(*engine, 0);
  for (int f = 0; f < 184; ++f) {
    engine->step(1.0f / 60);
    ASSERT_FLOAT_EQ(throttle->value(), 0.0f) << "frame " << f;
  }
  EXPECT_TRUE(game::GameManagerAD::isPressed);
  EXPECT_EQ(speedo->text, "5");
  play("0 release StopButton", 1);
  EXPECT_FALSE(game::GameManagerAD::isPressed);
  EXPECT_FALSE(game::GameManagerAD::isStopBtnPressed);
}

TEST_F(TestTrack, TheRigGoesRoundTheLoopAtAnHonestSpeed) {
  cruiseAt(1.0f);
  vm::Vec3 start = rig->transform().position();
  play("", 60 * 10);
  // 10 s at 100 km/h is 277.8 m; most of it on the first straight.
  EXPECT_NEAR(vm::math::distance(start, rig->transform().position()), 277.8f, 3.0f);
  EXPECT_EQ(speedo->text, "100");
}

TEST(SimRunner, SummaryThroughTheBinary) {
  TempDir dir;
  auto script = dir.write("full.run", "0 throttle 1\n");
  vmtest::CommandRun r = runBinary("sim --scene test-track --fps 60 --seconds 10 --json --input " +
                                   script.string() + " --data-dir " + dir.path.string());
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["scene"], "test-track");
  EXPECT_EQ(j["frames"], 600);
  EXPECT_NEAR(j["game_time"].get<double>(), 10.0, 1e-3);
  EXPECT_EQ(j["readout"], "39");
  EXPECT_GT(j["path_time"].get<double>(), 2.0);
  EXPECT_TRUE(j["log"].is_array());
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
      {"fly", "fly"},
  };
  for (const auto& c : cases) {
    vmtest::CommandRun r = runBinary(c.args + " --data-dir " + dir.path.string());
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.needle), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << "\n" << r.out;
  }
}
