// The level's small HUD widgets on their own clocks: the over-speed line blinks from half a
// second after the scene starts, once a second; a touch flashes for a tenth of a second, and
// of two quick touches the first to end puts the flash out.
#include "FlowFixture.h"
#include "engine/ui/Graphic.h"

using namespace flow_test;

namespace {

TEST_F(Flow, TheOverSpeedLineFirstTurnsAtHalfASecondAndThenEverySecond) {
  load("L1");
  const vm::Graphic* line = obj("OverSpeed")->getComponent<vm::Graphic>();
  struct At {
    float t;
    bool enabled;
  };
  constexpr At kStates[] = {{0.45f, true}, {0.55f, false}, {1.45f, false},
                            {1.55f, true}, {2.45f, true},  {2.55f, false}};
  float now = 0;
  for (const At& a : kStates) {
    seconds(a.t - now);
    now = a.t;
    EXPECT_EQ(line->enabled, a.enabled) << "at " << a.t << " s";
  }
}

TEST_F(Flow, OfTwoQuickTouchesTheFirstToEndPutsTheFlashOut) {
  load("L1");
  seconds(17.6f);
  const vm::Vec2 p{640, 500};
  engine.input().pointerDown(p);
  engine.step(kFrame);
  engine.input().pointerUp(p);
  seconds(0.05f);
  engine.input().pointerDown(p);
  engine.step(kFrame);
  engine.input().pointerUp(p);
  EXPECT_TRUE(shown("TouchFlash"));
  seconds(0.05f);
  EXPECT_FALSE(shown("TouchFlash")) << "0.1 s after the first touch";
  seconds(0.1f);
  EXPECT_FALSE(shown("TouchFlash"));
}

}  // namespace
