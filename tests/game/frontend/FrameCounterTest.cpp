// The frame counter reads frames over the real seconds they took, whatever the game clock does
// with a long frame.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/frontend/FPS.h"

namespace {

struct RateCase {
  float frameSeconds;
  int fps;
};

TEST(FrameCounter, ShowsTheFramesOfEachReadingOverTheRealSecondsTheyTook) {
  // Frames longer than the game clock's clamp count with their whole time: 2 a second is 2 fps.
  // Two-second frames read 0.5 fps, which rounds to the even neighbour.
  constexpr RateCase kCases[] = {{1.0f / 60, 60}, {1.0f / 30, 30}, {0.5f, 2}, {1.0f, 1}, {2.0f, 0}};
  for (const RateCase& c : kCases) {
    SCOPED_TRACE(c.fps);
    vm::Engine engine;
    vm::World& w = engine.world();
    w.beginBuild();
    vm::GameObject& o = w.create("FpsCounter");
    auto& counter = o.addComponent<game::FPS>();
    counter.fpscounter = &o.addComponent<vm::Text>();
    w.activate();
    for (int i = 0; i < 10 + static_cast<int>(3 / c.frameSeconds); ++i) engine.step(c.frameSeconds);
    EXPECT_EQ(counter.FramesPerSec, c.fps);
    EXPECT_EQ(counter.fpscounter->text, std::to_string(c.fps) + " fps");
  }
}

}  // namespace
