// The throttle model and the speedometer, through a stepped engine at a fixed frame time.
#include <gtest/gtest.h>

#include <cmath>

#include "game/track/SpeedReadout.h"
#include "game/track/TrackFixture.h"

namespace {

using game::GameManagerAD;
using game::MainGamePlay;
using game::SplineInterpolator;
using trackfixture::TrackRig;

class Throttle : public ::testing::Test {
 protected:
  TrackRig rig;
};

TEST_F(Throttle, FromRestAtFullThrottleReads39After10Seconds) {
  rig.throttle->setValue(1);
  rig.step(600);
  EXPECT_EQ("39", rig.readout());
  EXPECT_NEAR(1 - std::pow(1 - 0.05 / 60, 600), GameManagerAD::tLerp, 1e-4);
  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  EXPECT_GT(rig.interp->mCurrentTime, 0);
}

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
  EXPECT_NEAR(0.3f * 0.05f / 60, GameManagerAD::tLerp, 1e-7f);

  rig.step(599);
  float before = GameManagerAD::tLerp;
  rig.throttle->setValue(0);
  rig.step(2);
  // Falling, still at the slow rate: the coasting rate is not applied while the button is held.
  EXPECT_FLOAT_EQ(0.05f, GameManagerAD::speed);
  EXPECT_LT(GameManagerAD::tLerp, before);
  EXPECT_GT(GameManagerAD::tLerp, before * (1 - 0.05f / 60) * (1 - 0.05f / 60) * 0.9999f);
}

struct LongFrame {
  const char* what;
  float target;     // throttle after the first frame
  bool brake;       // stop button held
  float timeScale;  // game seconds per real second
  float frame;      // real seconds (the engine clamps to 0.333)
  bool reachesTarget;
};

TEST(ThrottleCases, LongFramesCapTheBlendFactorAtOne) {
  const LongFrame cases[] = {
      {"coast, 2 s", 0.2f, false, 8, 0.25f, true},
      {"coast, 4 s: capped, no overshoot", 0.2f, false, 16, 0.25f, true},
      {"coast, 1.9 s", 0.2f, false, 7.6f, 0.25f, false},
      {"brake, 1.12 s", 0, true, 4, 0.28f, true},
      {"brake, 1 s", 0, true, 4, 0.25f, false},
      {"accelerate, 20 s", 1, false, 80, 0.25f, true},
      // A real 2 s frame is clamped to 0.333 s of game time: far from a full blend.
      {"coast, 2 s real at scale 1", 0.2f, false, 1, 2.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TrackRig r;
    r.holdSteady(0.6f);
    r.step();
    r.throttle->setValue(c.target);
    if (c.brake) r.manager->BtnDown();
    r.step();  // the new throttle value is read; the next frame blends toward it
    float before = GameManagerAD::tLerp;
    vm::Time::setTimeScale(c.timeScale);
    r.step(1, c.frame);
    if (c.reachesTarget) {
      EXPECT_FLOAT_EQ(c.target, GameManagerAD::tLerp);
    } else {
      EXPECT_NE(c.target, GameManagerAD::tLerp);
      EXPECT_LT(std::abs(GameManagerAD::tLerp - c.target), std::abs(before - c.target));
    }
  }
}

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
    TrackRig r;
    r.holdSteady(0.5f);
    r.step();
    MainGamePlay::stpTrain = c.stpTrain;
    MainGamePlay::stpTrain2 = c.stpTrain2;
    r.throttle->setValue(0);
    r.step(2);
    EXPECT_FLOAT_EQ(c.heldThrottle, r.throttle->value());
    r.step(60 * 30);
    EXPECT_EQ(std::to_string(game::speedReadout(c.heldThrottle)), r.readout());
  }
}

TEST_F(Throttle, CreepComesBackEveryTimeTheThrottleIsPulledToZero) {
  rig.holdSteady(0.5f);
  rig.step();
  MainGamePlay::stpTrain2 = true;
  rig.throttle->setValue(0);
  rig.step(60 * 20);
  ASSERT_EQ("4", rig.readout());
  for (int pull = 0; pull < 3; ++pull) {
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
  rig.interp->onTriggerEnter(under);
  EXPECT_FLOAT_EQ(0.3f, GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0.2f, GameManagerAD::t);

  rig.interp->onTriggerEnter(marker);
  EXPECT_FLOAT_EQ(0, GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0, GameManagerAD::speed);
  EXPECT_FLOAT_EQ(0, GameManagerAD::t);
  EXPECT_FLOAT_EQ(0.3f, rig.interp->lastSliderValue);

  // What the route controller does at the marker: stand, show 0, throttle to 0.
  MainGamePlay::istlerpZero = true;
  GameManagerAD::isTrainStopped = true;
  rig.throttle->setValue(0);
  const float pathTime = rig.interp->mCurrentTime;
  rig.step(61);
  EXPECT_EQ("0", rig.readout());
  EXPECT_FLOAT_EQ(0, GameManagerAD::tLerp);
  EXPECT_EQ(pathTime, rig.interp->mCurrentTime);
  // The memory decays at the coasting rate (one frame at the slow rate while the reading
  // catches up).
  EXPECT_NEAR(0.3 * (1 - 0.05 / 60) * std::pow(1 - 0.5 / 60, 60), rig.interp->lastSliderValue,
              1e-5);
}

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
    TrackRig r;
    r.holdSteady(c.tLerp);
    r.step();
    EXPECT_EQ(c.shown, r.readout());
    EXPECT_EQ(c.red, r.speedo->color == vm::Color::red());
  }
  // Exact halves, straight through the shared helper.
  EXPECT_EQ(12, game::speedReadout(0.125f));
  EXPECT_EQ(62, game::speedReadout(0.625f));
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

}  // namespace
