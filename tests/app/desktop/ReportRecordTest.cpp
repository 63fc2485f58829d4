// The window's own record of a run, which its driving report draws: Timer Mode's legs with
// their allowance, and only the run of the level on screen.
#include <gtest/gtest.h>

#include "app/desktop/ReportOverlay.h"
#include "app/headless/RunSamples.h"
#include "app/headless/ScriptDriver.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"
#include "support/TempDir.h"

namespace {

class ReportRecord : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { scenes::registerAll(); }
  void TearDown() override { vmtest::resetGameStatics(); }

  static vm::EngineConfig config(const vmtest::TempDir& dir) {
    vm::EngineConfig c;
    c.dataDir = dir.path;
    c.seed = 28;
    return c;
  }
  // Loads L1 as the window does and plays `script` for `seconds`.
  nlohmann::ordered_json play(const char* script, double seconds) {
    e.scenes().loadNow("L1");
    report.newRun(e);
    app::RunSamples samples(nullptr);
    app::ScriptDriver driver(app::parseRunScript(script, "run"), "run");
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      driver.apply(e, i / 60.0);
      e.step(1.0f / 60);
      samples.afterFrame(e);
    }
    return report.recordOf(e, samples);
  }

  vmtest::TempDir dir;
  vm::Engine e{config(dir)};
  app::ReportOverlay report;
};

TEST_F(ReportRecord, TimerModeLegsCarryTheirAllowanceAndARetryStartsAfresh) {
  report.watch(e);
  // To Brellow Vale and its doors worked (the train stands there about 48.5 s in).
  const nlohmann::ordered_json first = play(
      "17.5125 throttle 1\n29.1458 throttle 0\n35.8958 press StopButton\n"
      "36.0958 release StopButton\n53.4792 tap DoorOpenButton\n64.6125 tap DoorCloseButton\n",
      70);
  ASSERT_EQ(first["stops"].size(), 1u) << first.dump();
  ASSERT_TRUE(first.contains("timer")) << "no leg timer in Timer Mode";
  EXPECT_EQ(first["timer"]["legs"][0]["allowance"], 90);
  ASSERT_EQ(first["timer"]["stops"].size(), 1u);
  EXPECT_NEAR(first["timer"]["stops"][0]["left"].get<double>(), 41.5, 1);
  EXPECT_FALSE(first["judgements"].empty());
  bool allowanceShown = false;
  for (const auto& g : app::layOutReport(first).groups)
    for (const auto& item : g.items)
      for (const auto& s : item.shapes) allowanceShown |= s.text == "90.0 s";
  EXPECT_TRUE(allowanceShown) << "the legs table shows no allowance";

  // The same level again: nothing of the run before it.
  const nlohmann::ordered_json again = play("", 1);
  EXPECT_TRUE(again["stops"].empty()) << again["stops"].dump();
  EXPECT_TRUE(again["judgements"].empty()) << again["judgements"].dump();
  EXPECT_TRUE(again["timer"]["stops"].empty());
  EXPECT_EQ(again["timer"]["legs"].size(), 1u);
}

}  // namespace
