// The throttle gauge and the stop button on the real Purple line up, worked through the HUD
// once the opening show has handed the controls over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRun.h"
#include "engine/ui/Slider.h"
#include "game/frontend/MoveCamera.h"
#include "game/track/GameManagerAD.h"

namespace {

using game::GameManagerAD;
using scenario::LevelRun;

std::vector<std::string> litBars(const LevelRun& run) {
  std::vector<std::string> lit;
  for (const char* bar : {"20", "40", "60", "80", "99"}) {
    vm::GameObject* o = run.findAny(bar);
    if (o && o->activeInHierarchy()) lit.push_back(bar);
  }
  return lit;
}

float throttleValue(const LevelRun& run) {
  return run.findAny("Throttle")->getComponent<vm::Slider>()->value();
}

TEST(DrivingHud, TheGaugeLightsABarPerThresholdAndTheStopButtonBrakesOnlyAMovingTrain) {
  LevelRun run(1);
  ASSERT_TRUE(run.runUntil([&] { return run.usable("Throttle"); }, 30));
  EXPECT_TRUE(litBars(run).empty());

  // At a standstill the stop button holds nothing back: no brake, the throttle left alone.
  run.press("StopButton");
  run.step();
  EXPECT_TRUE(GameManagerAD::isStopBtnPressed);
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  EXPECT_FLOAT_EQ(0, throttleValue(run));
  run.release();
  run.step();
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);

  struct Bars {
    float throttle;
    std::vector<std::string> lit;
  };
  const Bars rows[] = {{0.15f, {}},
                       {0.3f, {"20"}},
                       {0.6f, {"20", "40", "60"}},
                       {0.99f, {"20", "40", "60", "80", "99"}},
                       {0.1f, {}}};
  for (const Bars& row : rows) {
    SCOPED_TRACE(row.throttle);
    run.dragThrottle(row.throttle);
    run.step();
    ASSERT_NEAR(row.throttle, throttleValue(run), 1e-3f);
    EXPECT_EQ(row.lit, litBars(run));
  }

  // Moving, the press brakes: the throttle goes to 0 and stays there while the button is held.
  run.dragThrottle(0.6f);
  run.run(5);
  ASSERT_GT(GameManagerAD::tLerp, 0);
  run.press("StopButton");
  run.step();
  EXPECT_TRUE(GameManagerAD::isPressed);
  EXPECT_FLOAT_EQ(0.9f, GameManagerAD::speed);
  run.run(1);
  EXPECT_FLOAT_EQ(0, throttleValue(run));
  EXPECT_TRUE(litBars(run).empty());
  run.release();
  run.step();
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
}

}  // namespace
