#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/autopilot/InputRecorder.h"
#include "app/headless/RunScript.h"
#include "app/headless/RunScriptWriter.h"
#include "app/headless/ScriptDriver.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "support/Command.h"
#include "support/GameStatics.h"
#include "support/TempDir.h"
#include "support/WindowDisplay.h"

namespace fs = std::filesystem;

namespace {

using TempDir = vmtest::TempDir;

// One L1 engine, seeded alike, with what a player sees of it each frame.
struct Level {
  explicit Level(const fs::path& dir) {
    vmtest::resetGameStatics();
    scenes::registerAll();
    vm::EngineConfig cfg;
    cfg.dataDir = dir;
    cfg.headless = true;
    engine = std::make_unique<vm::Engine>(cfg);
    engine->scenes().loadNow("L1");
  }
  vm::GameObject& find(const char* name) { return *engine->world().find(name); }
  vm::Vec2 centreOf(const char* name) {
    return vm::ui::screenPointOf(*find(name).getComponent<vm::RectTransform>());
  }
  vm::Slider& throttle() { return *find(scenes::names::kThrottle).getComponent<vm::Slider>(); }
  vm::Scrollbar& lever() {
    return *find(scenes::names::kSwitchLever).getComponent<vm::Scrollbar>();
  }
  std::string readout() { return find(scenes::names::kSpeedometer).getComponent<vm::Text>()->text; }
  std::unique_ptr<vm::Engine> engine;
};

struct Seen {
  float throttle, lever;
  std::string readout;
  bool operator==(const Seen&) const = default;
};

}  // namespace

// A player's drags that span many frames, a held brake, a held lever and a tap, recorded from
// the queued inputs and replayed through the script path, give the same throttle, lever and
// readout in every frame.
TEST(InputRecorder, DragsHoldsAndTapsReplayFrameForFrame) {
  TempDir dir;
  constexpr double kFrame = 1.0 / 60;
  constexpr int kShow = 18 * 60, kFrames = kShow + 1500;
  std::vector<Seen> live;
  app::RunScriptWriter script;
  {
    Level l(dir.path);
    app::autopilot::InputRecorder rec(script);
    vm::InputState& in = l.engine->input();
    const vm::Slider& t = l.throttle();
    for (int g = 0; g < kFrames; ++g) {
      // Counted from the hand-over: the opening show keeps the HUD until then.
      const int f = g - kShow;
      // The throttle pressed 8 s after the hand-over and dragged up over a second, then held still,
      // let go.
      if (f == 480) in.pointerDown(vm::ui::pointOnSlider(t, 0));
      if (f > 480 && f <= 540) in.pointerMove(vm::ui::pointOnSlider(t, 0.9f * (f - 480) / 60));
      if (f == 600) in.pointerUp(vm::ui::pointOnSlider(t, 0.9f));
      // The brake held for half a second; the lever pulled to its low end and held; a tap.
      if (f == 900) in.pointerDown(l.centreOf(scenes::names::kStopButton));
      if (f == 930) in.pointerUp(l.centreOf(scenes::names::kStopButton));
      if (f == 1000) in.pointerDown(vm::ui::pointOnScrollbar(l.lever(), 0.5f));
      if (f > 1000 && f <= 1010)
        in.pointerMove(vm::ui::pointOnScrollbar(l.lever(), 0.5f - 0.05f * (f - 1000)));
      if (f == 1100) in.pointerUp(vm::ui::pointOnScrollbar(l.lever(), 0));
      if (f == 1200) {
        in.pointerDown(l.centreOf(scenes::names::kHornButton));
        in.pointerUp(l.centreOf(scenes::names::kHornButton));
      }
      if (f == 1300) in.pointerDown(l.centreOf(scenes::names::kThrottle));
      if (f == 1301) in.pointerUp(l.centreOf(scenes::names::kThrottle));
      rec.frame(*l.engine, g * kFrame);
      l.engine->step(static_cast<float>(kFrame));
      live.push_back({t.value(), l.lever().value(), l.readout()});
    }
  }
  const std::string text = script.text();
  EXPECT_NE(text.find("press StopButton"), std::string::npos) << text;
  EXPECT_NE(text.find("tap HornButton"), std::string::npos) << text;
  EXPECT_NE(text.find("lever release"), std::string::npos) << text;

  Level l(dir.path);
  app::ScriptDriver d(app::parseRunScript(text, "recorded"), "recorded");
  for (int f = 0; f < kFrames; ++f) {
    d.apply(*l.engine, f * kFrame);
    l.engine->step(static_cast<float>(kFrame));
    const Seen now{l.throttle().value(), l.lever().value(), l.readout()};
    ASSERT_EQ(now, live[f]) << "frame " << f << "\n" << text;
  }
  EXPECT_GT(std::stoi(live.back().readout), 0);
}

// A scripted window session recorded with --record and replayed by sim gives the same stops,
// judgements and score as the session's own script played by sim.
TEST(InputRecorder, WindowSessionRecordedAndReplayedBySimGivesTheSameRun) {
  std::string why;
  ASSERT_TRUE(vmtest::displayAvailable(why)) << why;
  TempDir dir;
  const std::string source = std::string(VELDMARK_SOURCE_DIR) + "/scripts/l1-first-stop.run";
  const fs::path recorded = dir.path / "session.run";
  const auto r = vmtest::runInWindow(
      " --level 1 --width 1024 --height 576 --data-dir " + dir.path.string() + " --input " +
      source + " --fast-forward 75 --record " + recorded.string() +
      " --screenshot-after 0.5 --screenshot " + (dir.path / "shot.png").string());
  ASSERT_EQ(r.code, 0) << r.out;
  ASSERT_TRUE(fs::exists(recorded));

  auto play = [&](const std::string& script) {
    app::SimOptions o;
    o.level = 1;
    o.seconds = 80;
    o.inputFile = script;
    o.dataDir = dir.path;
    const auto run = app::runSim(o);
    return nlohmann::ordered_json{
        {"stops", run["stops"]}, {"judgements", run["judgements"]}, {"score", run["score"]}};
  };
  const auto original = play(source);
  EXPECT_EQ(play(recorded.string()), original);
  EXPECT_EQ(original["stops"].size(), 1u);
}

// Typing one key a frame is written as one line, so the blank between two words survives.
TEST(InputRecorder, TypingIsOneLineWithItsBlanks) {
  TempDir dir;
  Level l(dir.path);
  app::RunScriptWriter script;
  app::autopilot::InputRecorder rec(script);
  const std::string typed = "Ada Lovelace";
  for (size_t f = 0; f < typed.size(); ++f) {
    l.engine->input().typeText(typed.substr(f, 1));
    rec.frame(*l.engine, static_cast<double>(f) / 60);
    l.engine->step(1.0f / 60);
  }
  const auto back = app::parseRunScript(script.text(), "typed");
  ASSERT_EQ(back.size(), 1u) << script.text();
  EXPECT_EQ(back[0].kind, app::ActionKind::Type);
  EXPECT_EQ(back[0].text, typed);
}
