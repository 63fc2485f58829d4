// The throttle model and the speedometer, through a stepped engine at a fixed frame time.
#include <gtest/gtest.h>

#include <cmath>

#include "game/track/SpeedReadout.h"
#include "game/track/ThrottleControl.h"
#include "game/track/TrackFixture.h"

namespace {

using game::GameManagerAD;
using game::MainGamePlay;
using game::SplineInterpolator;
using trackfixture::TrackRig;

// Each test gets a new rig, whose constructor and destructor reset the static motion state, so the
// tests do not depend on their order.
class Throttle : public ::testing::Test {
 protected:
  TrackRig rig;
};

// Each frame closes 0.05 / 60 of the gap to the throttle. After 600 frames the speed is 1 - (1 -
// 0.05 / 60)^600, about 0.394, which reads 39.
TEST_F(Throttle, FromRestAtFullThrottleReads39After10Seconds) {
  rig.throttle->setValue(1);
  rig.step(600);
  EXPECT_EQ("39", rig.readout());
  EXPECT_NEAR(1 - std::pow(1 - 0.05 / 60, 600), GameManagerAD::tLerp, 1e-4);
  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  EXPECT_GT(rig.interp->mCurrentTime, 0);
}

// Coasting closes 0.5 / 60 of the gap per frame. From 0.6, 300 frames leave about 0.049, which
// reads 5.
TEST_F(Throttle, CoastingFromASteady06Reads5After5Seconds) {
  rig.holdSteady(0.6f);
  rig.step();
  rig.throttle->setValue(0);
  rig.step(300);
  EXPECT_EQ("5", rig.readout());
  EXPECT_FLOAT_EQ(0.5f, GameManagerAD::speed);
  EXPECT_FLOAT_EQ(0, rig.throttle->value());  // no station approach yet: no creep
}

TEST_F(Throttle, StopButtonBrakesFrom80To5In184Frames) {
  rig.holdSteady(0.8f);
  rig.step();
  rig.manager->BtnDown();
  EXPECT_TRUE(GameManagerAD::isPressed);
  EXPECT_FALSE(rig.freeLook->enabled);

  for (int frame = 1; frame <= 184; ++frame) {
    rig.step();
    // Checked in every frame, because the brake must keep the throttle at 0 for as long as it is
    // held.
    ASSERT_FLOAT_EQ(0, rig.throttle->value()) << "frame " << frame;
    if (frame == 183) {
      EXPECT_GT(GameManagerAD::tLerp, 0.05f);
    }
  }
  EXPECT_LE(GameManagerAD::tLerp, 0.05f);
  EXPECT_EQ("5", rig.readout());
  EXPECT_FLOAT_EQ(0.9f, GameManagerAD::speed);

  rig.manager->BtnUp();
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_FALSE(GameManagerAD::isStopBtnPressed);
  EXPECT_TRUE(rig.freeLook->enabled);
}

// A press on a standing train sets isStopBtnPressed but not isPressed: it does not brake, and the
// throttle stays where the player put it. The held button still matters, since it keeps the slow
// rate when the speed falls.
TEST_F(Throttle, StopButtonHeldAtRestLeavesTheThrottleWorkingSlowlyBothWays) {
  rig.step();
  rig.throttle->setValue(0.3f);
  rig.manager->BtnDown();
  EXPECT_TRUE(GameManagerAD::isStopBtnPressed);
  EXPECT_FALSE(GameManagerAD::isPressed);
  EXPECT_FLOAT_EQ(0.3f, rig.throttle->value());

  rig.step();
  EXPECT_FLOAT_EQ(0.3f, rig.throttle->value());
  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  // One frame from rest at the slow rate: 0.3 * 0.05 / 60 = 0.00025.
  EXPECT_NEAR(0.3f * 0.05f / 60, GameManagerAD::tLerp, 1e-7f);

  rig.step(599);
  float before = GameManagerAD::tLerp;
  rig.throttle->setValue(0);
  rig.step(2);
  // Falling, still at the slow rate: the coasting rate is not applied while the button is held.
  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  EXPECT_LT(GameManagerAD::tLerp, before);
  // Two slow frames keep about 0.9983 of the speed, and the last factor allows for rounding. A
  // single frame at the coasting rate would keep about 0.9917 and fail this bound.
  EXPECT_GT(GameManagerAD::tLerp, before * (1 - 0.05f / 60) * (1 - 0.05f / 60) * 0.9999f);
}

// Frames fed back into the throttle model as the interpolator writes them back.
game::ThrottleInputs runFrames(game::ThrottleInputs in, int frames, float dt,
                               game::ThrottleStep* last = nullptr) {
  for (int k = 0; k < frames; ++k) {
    const game::ThrottleStep s = game::stepThrottle(in, dt);
    in.throttle = s.throttle;
    // The throttle read in this frame becomes the previous reading of the next one, which is why a
    // change of throttle shows up in the choice of rate one frame late.
    in.lastThrottle = s.readThrottle;
    in.lastSpeed = s.speedMemory;
    in.blend = 0;
    // Holds the final frame when the loop ends; with zero frames the caller's value is left
    // untouched.
    if (last) *last = s;
  }
  return in;
}

struct LongFrame {
  const char* what;
  float target;  // throttle, read the frame before
  bool brake;    // stop button held on a moving train
  float frame;   // game seconds
  bool reachesTarget;
};

// The blend factor is rate times frame time, at most 1. Coasting for 2 s gives 0.5 * 2 = 1 and
// lands on the target; 4 s would give 2 and carry 0.6 past 0.2 to -0.2 without the cap. Coasting
// for 1.9 s gives 0.95 and stops at 0.22. Braking for 1.12 s gives 1.008, capped, while 1 s gives
// 0.9 and leaves 0.06.
TEST(ThrottleCases, LongFramesCapTheBlendFactorAtOne) {
  const LongFrame cases[] = {
      {"coast, 2 s", 0.2f, false, 2, true},
      {"coast, 4 s: capped, no overshoot", 0.2f, false, 4, true},
      {"coast, 1.9 s", 0.2f, false, 1.9f, false},
      {"brake, 1.12 s", 0, true, 1.12f, true},
      {"brake, 1 s", 0, true, 1, false},
      {"accelerate, 20 s", 1, false, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game::ThrottleInputs in;
    // Equal current and previous readings mean the throttle has settled, so the rate under test
    // applies from this very frame.
    in.throttle = in.lastThrottle = c.target;
    in.lastSpeed = 0.6f;
    in.braking = in.stopHeld = c.brake;
    const game::ThrottleStep s = game::stepThrottle(in, c.frame);
    if (c.reachesTarget) {
      EXPECT_FLOAT_EQ(c.target, s.speed);
    } else {
      // Short of a full blend the speed must move closer to the target without landing on it.
      EXPECT_NE(c.target, s.speed);
      EXPECT_LT(std::abs(s.speed - c.target), std::abs(in.lastSpeed - c.target));
    }
  }
}

TEST_F(Throttle, ARealLongFrameIsClampedBeforeTheBlend) {
  // A real 2 s frame is 0.333 s of game time at scale 1: far from a full blend.
  rig.holdSteady(0.6f);
  rig.step();
  rig.throttle->setValue(0.2f);
  // One ordinary frame lets the reading catch up with the new throttle, so the long frame below
  // runs at the coasting rate.
  rig.step();
  const float before = GameManagerAD::tLerp;
  rig.step(1, 2.0f);
  EXPECT_NE(0.2f, GameManagerAD::tLerp);
  EXPECT_LT(std::abs(GameManagerAD::tLerp - 0.2f), std::abs(before - 0.2f));
  // The factor is 0.5 * 0.333, about 0.167, so from just under 0.6 the speed falls to about 0.533.
  EXPECT_NEAR(before + (0.2f - before) * 0.5f * 0.333f, GameManagerAD::tLerp, 1e-4f);
}

// The two station flags fed to the model, and the throttle value it must hold under them.
struct Approach {
  bool stpTrain, stpTrain2;
  float heldThrottle;
};

TEST(ThrottleCases, LowThrottleOnAStationApproachCreepsAt4) {
  const Approach cases[] = {
      {false, false, 0},     // open line: the throttle stays where it was put
      {false, true, 0.04f},  // approach: held at the creep value
      {true, true, 0},       // at the marker: forced to 0, no creep
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stpTrain " << c.stpTrain << ", stpTrain2 " << c.stpTrain2);
    game::ThrottleInputs in;
    in.lastSpeed = 0.5f;  // pulled to 0 from a steady 0.5, read last frame
    in.holdAtStop = c.stpTrain;
    in.approach = c.stpTrain2;
    game::ThrottleStep s = game::stepThrottle(in, TrackRig::kFrame);
    EXPECT_FLOAT_EQ(c.heldThrottle, s.throttle);
    EXPECT_FLOAT_EQ(0.5f, s.rate);
    // Starts again from the same inputs, not from the step above, and overwrites s with the last
    // frame.
    runFrames(in, 60 * 30, TrackRig::kFrame, &s);
    EXPECT_EQ(game::speedReadout(c.heldThrottle), game::speedReadout(s.speed));
  }
}

// Although approach is set, no creep happens, as there is no slider to move. The last reading,
// 0.2, stays the target, and one coasting frame takes 0.5 to 0.4975.
TEST(ThrottleCases, WithoutASliderNothingIsMovedAndTheLastReadingStays) {
  game::ThrottleInputs in;
  in.hasThrottle = false;
  in.lastSpeed = 0.5f;
  in.lastThrottle = 0.2f;
  in.approach = true;
  in.holdAtStop = false;
  const game::ThrottleStep s = game::stepThrottle(in, TrackRig::kFrame);
  EXPECT_FALSE(s.moved);
  EXPECT_FLOAT_EQ(0.2f, s.readThrottle);
  EXPECT_FLOAT_EQ(0.5f + (0.2f - 0.5f) * 0.5f / 60, s.speed);
}

TEST(ThrottleCases, MovesLandInsideTheSlidersRange) {
  game::ThrottleInputs in;
  in.low = 0.1f;  // a throttle that cannot go to 0
  in.throttle = in.lastThrottle = 0.1f;
  in.lastSpeed = 0.5f;
  in.holdAtStop = true;
  const game::ThrottleStep s = game::stepThrottle(in, TrackRig::kFrame);
  // moved is true although the throttle was already at 0.1: the forced move to 0 is clamped to the
  // lower end, and the flag reports a move, not a changed value.
  EXPECT_TRUE(s.moved);
  EXPECT_FLOAT_EQ(0.1f, s.throttle);
  EXPECT_FLOAT_EQ(0.1f, s.readThrottle);
}

TEST_F(Throttle, CreepComesBackEveryTimeTheThrottleIsPulledToZero) {
  rig.holdSteady(0.5f);
  rig.step();
  MainGamePlay::stpTrain2 = true;
  rig.throttle->setValue(0);
  // 20 s are enough for the speed to settle from 0.5 onto the creep value before the pulls begin.
  rig.step(60 * 20);
  ASSERT_EQ("4", rig.readout());
  for (int pull = 0; pull < 3; ++pull) {
    // 0.02 lies below the creep value, so the approach must raise the throttle to 0.04 again each
    // time.
    rig.throttle->setValue(0.02f);
    rig.step(2);
    EXPECT_FLOAT_EQ(0.04f, rig.throttle->value());
    EXPECT_EQ("4", rig.readout());
  }
}

TEST_F(Throttle, StopMarkerZeroesTheMotionButKeepsTheMemory) {
  rig.holdSteady(0.3f);
  rig.step(10);
  vm::GameObject& marker = rig.engine.world().create("StopMarker");
  vm::GameObject& under = rig.engine.world().create("StopMarkerUnder");
  marker.setTag("EndPointSVR");
  under.setTag("EndPointSVRUnder");

  GameManagerAD::t = 0.2f;
  // The marker tagged EndPointSVRUnder goes first, while speed and t are still non-zero and can
  // show that it changes nothing. The handler is called directly, so no collision has to be
  // staged.
  rig.interp->onTriggerEnter(under);
  EXPECT_FLOAT_EQ(0.3f, GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0.2f, GameManagerAD::t);

  rig.interp->onTriggerEnter(marker);
  EXPECT_FLOAT_EQ(0, GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0, GameManagerAD::speed);
  EXPECT_FLOAT_EQ(0, GameManagerAD::t);
  // The interpolator's memory survives the stop, unlike the published speed.
  EXPECT_FLOAT_EQ(0.3f, rig.interp->lastSliderValue);

  // What the route controller does at the marker: stand, show 0, throttle to 0.
  MainGamePlay::istlerpZero = true;
  GameManagerAD::isTrainStopped = true;
  rig.throttle->setValue(0);
  const float pathTime = rig.interp->mCurrentTime;
  // 61 frames are one at the slow rate and 60 at the coasting rate, which take the memory from 0.3
  // to about 0.181.
  rig.step(61);
  EXPECT_EQ("0", rig.readout());
  EXPECT_FLOAT_EQ(0, GameManagerAD::tLerp);
  EXPECT_EQ(pathTime, rig.interp->mCurrentTime);
  // The memory decays at the coasting rate (one frame at the slow rate while the reading
  // catches up).
  EXPECT_NEAR(0.3 * (1 - 0.05 / 60) * std::pow(1 - 0.5 / 60, 60), rig.interp->lastSliderValue,
              1e-5);
}

// Unlike the stop marker, isLerpZero clears the remembered speed too. The throttle still stands at
// 0.5 afterwards, so the first free frame gives 0.5 * 0.05 / 60, about 0.0004, instead of a jump
// back to the old speed.
TEST_F(Throttle, FailureScreenHoldsZeroAndTheTrainStartsAgainFromRest) {
  rig.holdSteady(0.5f);
  rig.step();
  SplineInterpolator::isLerpZero = true;
  rig.step(30);
  EXPECT_FLOAT_EQ(0, GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0, rig.interp->lastSliderValue);
  EXPECT_EQ("0", rig.readout());

  SplineInterpolator::isLerpZero = false;
  rig.step();
  EXPECT_NEAR(0.5f * 0.05f / 60, GameManagerAD::tLerp, 1e-7f);
}

struct ReadoutCase {
  float tLerp;
  const char* shown;
  bool red;
};

TEST(ThrottleCases, ReadoutRoundsHalfToEvenAndTurnsRedAt80) {
  const ReadoutCase cases[] = {
      {0, "0", false},        {0.125f, "12", false}, {0.135f, "14", false}, {0.625f, "62", false},
      {0.7949f, "79", false}, {0.796f, "80", true},  {1, "100", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tLerp);
    // A new rig for each case, because a speedometer that has turned red stays red.
    TrackRig r;
    r.holdSteady(c.tLerp);
    r.step();
    EXPECT_EQ(c.shown, r.readout());
    EXPECT_EQ(c.red, r.speedo->color == vm::Color::red());
  }
  // Exact halves, straight through the shared helper.
  EXPECT_EQ(12, game::speedReadout(0.125f));
  EXPECT_EQ(62, game::speedReadout(0.625f));
  // 87.5 lies between 87 and 88, and here the even neighbour is the upper one.
  EXPECT_EQ(88, game::speedReadout(0.875f));
}

TEST_F(Throttle, RedIsNeverSetBackByTheReadout) {
  rig.holdSteady(0.85f);
  rig.step();
  ASSERT_EQ(vm::Color::red(), rig.speedo->color);
  rig.holdSteady(0.5f);
  rig.step();
  EXPECT_EQ("50", rig.readout());
  EXPECT_EQ(vm::Color::red(), rig.speedo->color);
}

// A throttle move with the slider's state before it and the value and interactable flag expected
// after it.
struct SliderMove {
  const char* what;
  void (*move)(vm::Slider*);
  bool interactableBefore;
  float value;
  bool interactable;
};

// Every case starts at 0.6. handBack keeps that value and unlocks the slider, while toZero and
// holdForBrake change the value and leave a locked slider locked, so neither gives control back to
// the player.
TEST(ThrottleMoves, EachMoveLeavesTheSliderAsTheStopAndTheResumptionNeedIt) {
  namespace throttle = game::throttle;
  const SliderMove cases[] = {
      {"locked at the stop marker", throttle::lockAtZero, true, 0, false},
      {"handed back on departure", throttle::handBack, false, 0.6f, true},
      {"handed back at 0 after a failure", throttle::handBackAtZero, false, 0, true},
      {"to 0 on a restart", throttle::toZero, false, 0, false},
      {"held for the brake", throttle::holdForBrake, false, 0.04f, false},
  };
  for (const SliderMove& c : cases) {
    SCOPED_TRACE(c.what);
    vm::Engine engine;
    auto& slider = engine.world().create("Throttle").addComponent<vm::Slider>();
    slider.setValue(0.6f);
    slider.interactable = c.interactableBefore;
    c.move(&slider);
    EXPECT_FLOAT_EQ(c.value, slider.value());
    EXPECT_EQ(c.interactable, slider.interactable);
    c.move(nullptr);  // a scene without a throttle: nothing to move
  }
}

}  // namespace
