// The real binary in a virtual X display: what a player must see on every scene, at any window
// size, after input, and the message when there is no display at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "WindowShots.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "support/Command.h"
#include "support/WindowDisplay.h"

namespace fs = std::filesystem;

namespace {

using namespace window_test;

// How long each window plays before its screenshot.
constexpr double kShotSeconds = 1.2;

// Plays up to `at` seconds: at sim's fixed frames undrawn, then the last moment drawn in real
// time.
std::string playedUntil(double at) {
  return " --fast-forward " + std::to_string(at - vmtest::kDrawnBeforeShot) +
         " --screenshot-after " + std::to_string(at);
}

// The scene as the binary shows it at the screenshot, laid out at one window size in-process:
// where each control lands on the screen.
struct Layout {
  static constexpr int kFrames = static_cast<int>(kShotSeconds * 60);
  vm::Engine engine;
  Layout(const std::string& scene, int w, int h) : engine(config(w, h)) {
    engine.scenes().loadNow(scene);
    for (int f = 0; f < kFrames; ++f) engine.step(1.0f / 60);
  }
  static vm::EngineConfig config(int w, int h) {
    vm::EngineConfig c;
    c.screenWidth = w;
    c.screenHeight = h;
    c.dataDir = fs::temp_directory_path() / ("veldmark-layout-" + std::to_string(::getpid()));
    return c;
  }
  vm::GameObject* find(const char* name) { return engine.world().find(name); }
  vm::Rect rect(const char* name) {
    auto* o = find(name);
    auto* rt = o ? o->getComponent<vm::RectTransform>() : nullptr;
    return rt ? rt->screenRect() : vm::Rect{};
  }
};

class WindowRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { scenes::registerAll(); }

  void SetUp() override {
    std::string why;
    ASSERT_TRUE(vmtest::displayAvailable(why)) << why;
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');  // a scene's test: "Shows.../L1"
    dir_ =
        fs::temp_directory_path() / ("veldmark-window-" + std::to_string(::getpid()) + "-" + test);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plays `scene` for a moment in a window of w x h and returns the screenshot. A shot taken
  // beside another of the same test names its own files with `as`.
  Png shoot(const std::string& scene, int w = 1280, int h = 720, const std::string& script = {},
            const std::string& more = {}, const std::string& as = {}) {
    const fs::path png = dir_ / ((as.empty() ? scene : as) + ".png");
    const fs::path data = dir_ / (as.empty() ? "data" : as + "-data");
    std::string args = " --scene " + scene + " --width " + std::to_string(w) + " --height " +
                       std::to_string(h) + " --screenshot " + png.string() + " --data-dir " +
                       data.string() + (more.empty() ? playedUntil(kShotSeconds) : more);
    if (!script.empty()) {
      const fs::path input = dir_ / ((as.empty() ? "input" : as) + ".run");
      std::ofstream(input) << script;
      args += " --input " + input.string();
    }
    const vmtest::CommandRun r = vmtest::runInWindow(args);
    EXPECT_EQ(r.code, 0) << r.out;
    Png shot = readPng(png);
    EXPECT_EQ(shot.width, w);
    EXPECT_EQ(shot.height, h);
    return shot;
  }

  fs::path dir_;
};

// Scenes a player sees: those in the build (menu, selection, levels) and the test track.
std::vector<std::string> playerScenes() {
  scenes::registerAll();
  std::vector<std::string> out;
  for (const auto& n : vm::SceneManager::sceneNames())
    if (vm::SceneManager::indexOf(n) || n == "test-track") out.push_back(n);
  return out;
}

Rgb mean(const Png& png, vm::Rect r) {
  long s[3] = {0, 0, 0}, n = 0;
  for (int y = int(r.y); y < int(r.yMax()); y += 2)
    for (int x = int(r.x); x < int(r.xMax()); x += 2) {
      const Rgb c = png.at(float(x), float(y));
      s[0] += c.r, s[1] += c.g, s[2] += c.b, ++n;
    }
  if (!n) return {};
  return {int(s[0] / n), int(s[1] / n), int(s[2] / n)};
}

// One test per scene, so that ctest runs the scenes' windows side by side.
class WindowScene : public WindowRun, public ::testing::WithParamInterface<std::string> {};

TEST(WindowScenes, ThereArePlayerScenes) {
  EXPECT_FALSE(playerScenes().empty());
}

TEST_P(WindowScene, ShowsItsWorldAndControls) {
  const std::string& scene = GetParam();
  const Png png = shoot(scene);
  if (png.px.empty()) return;
  Layout layout(scene, 1280, 720);
  if (!layout.find(scenes::names::kSpeedometer)) {
    // Menus: at least something other than one flat colour (the splash's title, at the
    // least: the splash stays up until the menu's own component takes it down).
    const Rgb corner = png.at(2, 2);
    int differing = 0;
    for (int y = 0; y < 720; y += 20)
      for (int x = 0; x < 1280; x += 20)
        differing += png.at(float(x), float(y)).distance(corner) > 30;
    EXPECT_GT(differing, 20);
    return;
  }
  // The speedometer's digits: light strokes over the view in its rect.
  const vm::Rect speedo = layout.rect(scenes::names::kSpeedometer);
  int bright = 0, dark = 0;
  for (int y = int(speedo.y); y < int(speedo.yMax()); ++y)
    for (int x = int(speedo.x); x < int(speedo.xMax()); ++x) {
      const Rgb c = png.at(float(x), float(y));
      (c.r + c.g + c.b > 600 ? bright : dark)++;
    }
  EXPECT_GT(bright, 30) << "no readout drawn";
  EXPECT_GT(dark, bright) << "the readout rect is filled, not written";
  // Sky above, track and ground below, in clearly different colours.
  const Rgb sky = mean(png, {500, 600, 280, 40});
  const Rgb below = mean(png, {400, 0, 480, 80});
  EXPECT_GT(sky.distance(below), 60) << "sky and track look alike";
  // The controls, in their own colours where the engine hit tests them.
  for (const char* name : {scenes::names::kStopButton, scenes::names::kCameraButton}) {
    SCOPED_TRACE(name);
    auto* obj = layout.find(name);
    if (!obj) continue;
    const auto* img = obj->getComponent<vm::Image>();
    ASSERT_NE(img, nullptr);
    const vm::Rect r = layout.rect(name);
    // Beside the pictogram, inside the rim.
    EXPECT_LT(png.at(r.x + r.width * 0.12f, r.center().y).distance(rgbOf(img->color)), 60);
  }
}

INSTANTIATE_TEST_SUITE_P(PlayerScenes, WindowScene, ::testing::ValuesIn(playerScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                           std::string name = p.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Far along L1, played at fixed frames up to its first underground stop: the station view
// shows the train and the people on the platform, not the inside of a tunnel wall.
TEST_F(WindowRun, TheUndergroundStationViewShowsTheTrainAndItsPassengers) {
  std::ifstream in(fs::path(VELDMARK_SOURCE_DIR) / "scripts/l1-complete.run");
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(script.empty());
  // Under the seed the script was written for; the doors at Glenvarro Park open at 380.5 s.
  const std::string::size_type at = script.find("# seed ");
  ASSERT_NE(std::string::npos, at);
  const std::string seed = script.substr(at + 7, script.find('\n', at) - at - 7);
  const Png png = shoot("L1", 1280, 720, script, " --seed " + seed + playedUntil(388));
  if (png.px.empty()) return;
  // Between the HUD's columns: the train's side, the platform and the figures on it.
  const vm::Rect view{330, 300, 520, 120};
  const Rgb m = mean(png, view);
  int away = 0, n = 0;
  for (int y = int(view.y); y < int(view.yMax()); y += 4)
    for (int x = int(view.x); x < int(view.xMax()); x += 4, ++n)
      away += png.at(float(x), float(y)).distance(m) > 50;
  EXPECT_GT(away, n / 10) << "the view is one flat colour";
}

// How far colour `c` reaches from `centre` along `step`, in px.
float extent(const Png& png, vm::Vec2 centre, vm::Vec2 step, Rgb c) {
  float d = 0;
  while (d < 2000 && png.at(centre.x + step.x * d, centre.y + step.y * d).distance(c) < 60) ++d;
  return d;
}

// One test per window size, so that they run side by side.
struct WindowSize {
  int w, h;
};
class WindowResized : public WindowRun, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(WindowResized, HudKeepsItsShape) {
  const WindowSize s = GetParam();
  const Png png = shoot("test-track", s.w, s.h);
  if (png.px.empty()) return;
  Layout layout("test-track", s.w, s.h);
  const vm::Rect r = layout.rect(scenes::names::kStopButton);
  const Rgb red = rgbOf(layout.find(scenes::names::kStopButton)->getComponent<vm::Image>()->color);
  // Lines through the button that pass beside its pictogram.
  const vm::Vec2 c{r.x + r.width * 0.15f, r.y + r.height * 0.15f};
  const float w = extent(png, c, {-1, 0}, red) + extent(png, c, {1, 0}, red);
  const float h = extent(png, c, {0, -1}, red) + extent(png, c, {0, 1}, red);
  EXPECT_NEAR(w, r.width, r.width * 0.12f);
  EXPECT_NEAR(h, r.height, r.height * 0.12f);
  EXPECT_NEAR(w, h, 10);
  EXPECT_NEAR(r.width, r.height, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(OtherSizes, WindowResized,
                         ::testing::Values(WindowSize{900, 700}, WindowSize{1500, 600}),
                         [](const ::testing::TestParamInfo<WindowSize>& p) {
                           return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
                         });

TEST_F(WindowRun, ThrottleHandleFollowsScriptedDrag) {
  // The two windows side by side, and the layout in-process meanwhile.
  Png idle, pushed;
  std::thread idleRun([&] { idle = shoot("test-track"); });
  // The drag played in real time, as a player's.
  std::thread pushedRun([&] {
    pushed = shoot("test-track", 1280, 720, "0.2 throttle 1\n",
                   " --screenshot-after " + std::to_string(kShotSeconds), "pushed");
  });
  Layout layout("test-track", 1280, 720);
  idleRun.join();
  pushedRun.join();
  auto* slider = layout.find(scenes::names::kThrottle)->getComponent<vm::Slider>();
  const vm::Vec2 top = vm::ui::pointOnSlider(*slider, 1);
  const vm::Vec2 bottom = vm::ui::pointOnSlider(*slider, 0);
  const Rgb knob{242, 242, 247};
  if (idle.px.empty() || pushed.px.empty()) return;
  EXPECT_LT(idle.at(bottom.x, bottom.y + 2).distance(knob), 40);
  EXPECT_GT(idle.at(top.x, top.y - 2).distance(knob), 40);
  EXPECT_LT(pushed.at(top.x, top.y - 2).distance(knob), 40);
  // The train moved: the readout differs from the idle one.
  const vm::Rect speedo = layout.rect(scenes::names::kSpeedometer);
  int changed = 0;
  for (int y = int(speedo.y); y < int(speedo.yMax()); ++y)
    for (int x = int(speedo.x); x < int(speedo.xMax()); ++x)
      changed += idle.at(float(x), float(y)).distance(pushed.at(float(x), float(y))) > 100;
  EXPECT_GT(changed, 20);
}

// Render figures come as a ratio to the bare frame, drawn first in the same window.
TEST_F(WindowRun, BenchFramesDrawsTheBareFrameFirstAndGivesTheRatio) {
  const vmtest::CommandRun r = vmtest::runInWindow(
      " --scene test-track --bench-frames 3 --data-dir " + (dir_ / "data").string());
  ASSERT_EQ(r.code, 0) << r.out;
  const size_t bare = r.out.find("bare 1280x720: frames 3, median ");
  const size_t scene = r.out.find("bench test-track 1280x720: frames 3, median ");
  const size_t ratio = r.out.find("ratio to the bare frame: median ");
  ASSERT_NE(bare, std::string::npos) << r.out;
  ASSERT_NE(scene, std::string::npos) << r.out;
  ASSERT_NE(ratio, std::string::npos) << r.out;
  EXPECT_LT(bare, scene);
  EXPECT_LT(scene, ratio);
}

TEST(WindowWithoutDisplay, SaysSoInOneLineAndExitsWithTwo) {
  const vmtest::CommandRun r = shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                     std::string(VELDMARK_BINARY) + " --scene test-track");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("veldmark sim"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST(WindowCommandLine, RefusesAnUnknownSceneBeforeOpeningAWindow) {
  const vmtest::CommandRun r =
      shell("env -u DISPLAY " + std::string(VELDMARK_BINARY) + " --scene nowhere");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("unknown scene 'nowhere'"), std::string::npos) << r.out;
}

}  // namespace
