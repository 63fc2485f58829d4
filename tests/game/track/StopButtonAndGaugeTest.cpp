/*
 * Checks the throttle gauge, the stop button and the static motion flags on a full TrackRig. Most
 * tests set a throttle or press the button, step one frame and read back bars, flags, slider and
 * free look. The button is driven either through pointer input, which reaches the manager by the
 * rig's listeners, or by calling BtnDown and BtnUp directly to see their effect before a frame
 * changes it. The flags and speeds are static and shared by all rigs, so the last tests pin down
 * which of them creating a component clears and which wait for resetStatics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/track/TrackFixture.h"

namespace {

using game::GameManagerAD;
using game::SplineInterpolator;
using trackfixture::TrackRig;

// Names come out in the order of rig.bars, lowest first, so a test can compare the whole list at
// once.
std::vector<std::string> shownBars(const TrackRig& rig) {
  std::vector<std::string> shown;
  for (vm::GameObject* bar : rig.bars)
    if (bar->activeSelf()) shown.push_back(bar->name());
  return shown;
}

struct GaugeCase {
  float throttle;
  std::vector<std::string> shown;
};

// Each throttle value must show the same bars whether it is reached from below or above, so no bar
// may depend on the previous frame.
TEST(ThrottleGauge, BarsLightUpAtTheirThresholds) {
  const GaugeCase cases[] = {
      {0, {}},
      {0.15f, {}},  // "20" is shown at 0.1 and hidden again below 0.2 in the same frame
      {0.2f, {"20"}},
      {0.3f, {"20"}},
      {0.6f, {"20", "40", "60"}},
      {0.98f, {"20", "40", "60", "80"}},
      {0.99f, {"20", "40", "60", "80", "99"}},
  };
  TrackRig rig;
  rig.step();
  // The fixture gives the gauge nothing but its slider; the bar references are filled in by the
  // gauge itself by the end of the first step.
  EXPECT_EQ(rig.bars[0], rig.gauge->n20);
  EXPECT_EQ(rig.bars[4], rig.gauge->n99);
  // Pushing up, then pulling back down through the same values.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < std::size(cases); ++k) {
      // The second pass walks the table backwards: k = 0 reads index 6, the 0.99 case.
      const auto& c = cases[pass == 0 ? k : std::size(cases) - 1 - k];
      SCOPED_TRACE(c.throttle);
      rig.throttle->setValue(c.throttle);
      rig.step();
      EXPECT_EQ(c.shown, shownBars(rig));
    }
  }
}

TEST(ThrottleGauge, BarsStartHidden) {
  TrackRig rig;
  // The bars must be showing before the step, or the test could not tell that the gauge's start
  // hides them.
  for (vm::GameObject* bar : rig.bars) ASSERT_TRUE(bar->activeSelf());
  rig.gauge->slider = nullptr;  // without a throttle only the start step has an effect
  rig.step();
  EXPECT_TRUE(shownBars(rig).empty());
}

TEST(StopButton, PressAndReleaseThroughThePointer) {
  TrackRig rig;
  // The train has to be moving: a press at rest would not set isPressed.
  rig.holdSteady(0.5f);
  rig.step();
  const vm::Vec2 p = vm::ui::screenPointOf(*rig.stopButton->rectTransform());

  rig.engine.input().pointerDown(p);
  rig.step();
  EXPECT_TRUE(GameManagerAD::isStopBtnPressed);
  EXPECT_TRUE(GameManagerAD::isPressed);
  EXPECT_FALSE(rig.freeLook->enabled);
  EXPECT_FLOAT_EQ(0, rig.throttle->value());  // 0.04 from the press, then 0 while braking
  EXPECT_FLOAT_EQ(0.9f, GameManagerAD::speed);

  rig.engine.input().pointerUp(p);
  rig.step();
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_TRUE(rig.freeLook->enabled);
}

TEST(StopButton, PressWhileMovingSetsTheThrottleTo004) {
  TrackRig rig;
  rig.holdSteady(0.5f);
  rig.step();
  // No frame follows the press, since braking would already have pulled the throttle on to 0.
  rig.manager->BtnDown();
  EXPECT_FLOAT_EQ(0.04f, rig.throttle->value());
}

TEST(StopButton, ReleaseAlwaysClearsAndTurnsFreeLookOn) {
  TrackRig rig;
  rig.step();
  rig.freeLook->enabled = false;  // off for another reason (a scripted camera move)
  GameManagerAD::isPressed = true;
  GameManagerAD::isStopBtnPressed = true;
  rig.manager->BtnUp();
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
  EXPECT_TRUE(rig.freeLook->enabled);
}

// Free look is reached through cam, so without it the camera stays enabled while the brake flags
// are set as usual.
TEST(StopButton, WithoutACameraRigThePressStillBrakes) {
  TrackRig rig;
  rig.manager->cam = nullptr;
  rig.holdSteady(0.5f);
  rig.step();
  rig.manager->BtnDown();
  EXPECT_TRUE(GameManagerAD::isPressed);
  EXPECT_TRUE(rig.freeLook->enabled);
  rig.manager->BtnUp();
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
}

TEST(MotionState, CreationClearsTheStandingFlagsAndStartFindsTheInterpolator) {
  TrackRig rig;
  rig.step();
  EXPECT_EQ(rig.interp, rig.manager->splineScript);

  GameManagerAD::isTrainStopped = true;
  GameManagerAD::isStopBtnPressed = true;
  GameManagerAD::isPressed = true;
  SplineInterpolator::isLerpZero = true;
  vm::GameObject& other = rig.engine.world().create("SecondRig");
  // The flags are static, so waking a second manager clears them for the first rig too. Adding
  // another manager or interpolator to a running scene therefore affects the train already
  // driving.
  other.addComponent<GameManagerAD>();  // a live scene: wakes at once
  EXPECT_FALSE(GameManagerAD::isTrainStopped);
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
  EXPECT_TRUE(GameManagerAD::isPressed);  // left to the scene's static reset
  other.addComponent<SplineInterpolator>();
  EXPECT_FALSE(SplineInterpolator::isLerpZero);
}

// No rig is built here, because its constructor would do the reset being tested. Each member first
// gets a value other than its initial one, so a forgotten member shows up.
TEST(MotionState, ResetStaticsRestoresTheClassInitialValues) {
  GameManagerAD::speed = 0.9f;
  GameManagerAD::tLerp = 0.7f;
  GameManagerAD::t = 0.3f;
  GameManagerAD::isPressed = true;
  GameManagerAD::isTrainStopped = true;
  GameManagerAD::isStopBtnPressed = true;
  SplineInterpolator::newSliderValue = 0.6f;
  SplineInterpolator::isLerpZero = true;

  GameManagerAD::resetStatics();
  SplineInterpolator::resetStatics();

  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  EXPECT_FLOAT_EQ(0, GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0, GameManagerAD::t);
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_FALSE(GameManagerAD::isTrainStopped);
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
  EXPECT_FLOAT_EQ(0, SplineInterpolator::newSliderValue);
  EXPECT_FALSE(SplineInterpolator::isLerpZero);
}

}  // namespace
