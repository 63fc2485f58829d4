// The interpolator's node list, its run states and the path the rig follows.
#include <gtest/gtest.h>

#include <string>

#include "game/track/TrackFixture.h"
#include "support/VecExpect.h"

namespace {

using game::eEndPointsMode;
using game::eWrapMode;
using game::SplineError;
using game::SplineInterpolator;
using trackfixture::TrackRig;
using vm::Quat;
using vm::Vec3;

const vm::Vec2 kLinear{0, 1};

// The rig with its own nodes instead of the marker loop.
class Path : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.controller->AutoStart = false;
    in.Reset();
  }
  void addThree() {
    in.AddPoint({0, 0, 0}, vm::math::kIdentity, 0, kLinear);
    in.AddPoint({10, 0, 0}, vm::math::kIdentity, 10, kLinear);
    in.AddPoint({20, 5, 0}, vm::math::kIdentity, 20, kLinear);
  }
  Vec3 rigPosition() const { return rig.rig->transform().position(); }

  TrackRig rig;
  SplineInterpolator& in = *rig.interp;
  static constexpr float kQuarter = 0.25f;  // exact in binary, so path time adds up exactly
};

TEST_F(Path, OnceRunStopsExactlyOnTheLastNode) {
  addThree();
  int ends = 0;
  in.StartInterpolation([&] { ++ends; }, false, eWrapMode::ONCE);
  ASSERT_EQ(5u, in.mNodes.size());
  EXPECT_EQ(in.mNodes[0], in.mNodes[1]);  // the end nodes are shared, not copied
  EXPECT_EQ(in.mNodes[3], in.mNodes[4]);

  rig.holdSteady(1);
  rig.step(40, kQuarter);
  EXPECT_EQ(10, in.mCurrentTime);
  EXPECT_EQ(2, in.mCurrentIdx);
  expectVec({10, 0, 0}, rigPosition());

  rig.step(39, kQuarter);
  EXPECT_EQ("Once", in.mState);
  EXPECT_EQ(0, ends);
  EXPECT_GT(glm::length(Vec3{20, 5, 0} - rigPosition()), 0.01f);

  rig.step(1, kQuarter);
  EXPECT_EQ("Stopped", in.mState);
  EXPECT_EQ(Vec3(20, 5, 0), rigPosition());
  EXPECT_EQ(1, ends);

  // Stopped: nothing moves and the readout is left alone.
  rig.holdSteady(0.5f);
  rig.step(20, kQuarter);
  EXPECT_EQ(Vec3(20, 5, 0), rigPosition());
  EXPECT_EQ(20, in.mCurrentTime);
  EXPECT_EQ("100", rig.readout());
  EXPECT_EQ(1, ends);
}

TEST_F(Path, LoopRunJumpsBackToTheStart) {
  addThree();
  in.StartInterpolation(nullptr, false, eWrapMode::LOOP);
  rig.holdSteady(1);
  rig.step(80, kQuarter);
  EXPECT_EQ("Loop", in.mState);
  EXPECT_EQ(0, in.mCurrentTime);
  EXPECT_EQ(1, in.mCurrentIdx);
  expectVec({0, 0, 0}, rigPosition());
  rig.step(1, kQuarter);
  EXPECT_EQ(kQuarter, in.mCurrentTime);
  EXPECT_GT(rigPosition().x, 0);
}

TEST_F(Path, CatmullRomCurveThroughTheNodes) {
  for (int k = 0; k < 4; ++k)
    in.AddPoint({10.0f * k, 0, 0}, vm::math::kIdentity, 10.0f * k, kLinear);
  in.StartInterpolation(nullptr, false, eWrapMode::ONCE);
  // Evenly spaced nodes give uniform motion on the inner segment.
  expectVec({15, 0, 0}, in.GetHermiteAtTime(15));
  expectVec({12.5f, 0, 0}, in.GetHermiteInternal(2, 0.25f));
  expectVec({10, 0, 0}, in.GetHermiteAtTime(10));
  // The duplicated end node flattens the last segment: 0.5 20 + 0.5 30 + (10 - 5) / 8.
  expectVec({25.625f, 0, 0}, in.GetHermiteAtTime(25));
  expectVec({30, 0, 0}, in.GetHermiteAtTime(30));
  expectVec({30, 0, 0}, in.GetHermiteAtTime(45));
  // Before the first node the path's start stands in; there is no segment before it.
  expectVec({0, 0, 0}, in.GetHermiteAtTime(-5));
}

TEST_F(Path, RotationsAreFlippedToTakeTheShortWay) {
  const Quat a = vm::math::euler(0, 0, 0), b = vm::math::euler(0, 10, 0);
  const Quat c = vm::math::euler(0, 20, 0), d = vm::math::euler(0, 30, 0);
  in.AddPoint({0, 0, 0}, a, 0, kLinear);
  in.AddPoint({10, 0, 0}, -b, 10, kLinear);
  in.AddPoint({20, 0, 0}, c, 20, kLinear);
  in.AddPoint({30, 0, 0}, -d, 30, kLinear);
  in.StartInterpolation(nullptr, true, eWrapMode::ONCE);

  // Each node is compared with its (possibly flipped) predecessor.
  const Quat expected[] = {a, a, b, c, d, d};
  ASSERT_EQ(6u, in.mNodes.size());
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(expected[k].w, in.mNodes[k]->Rot.w, 1e-6f) << k;
    EXPECT_NEAR(expected[k].y, in.mNodes[k]->Rot.y, 1e-6f) << k;
  }

  rig.holdSteady(1);
  rig.step(20, kQuarter);  // half-way between the first two nodes
  float yaw = vm::math::eulerAngles(rig.rig->transform().rotation()).y;
  EXPECT_NEAR(5, yaw, 1.0f);
}

TEST_F(Path, RotationsAreLeftAsGivenWhenNotFollowed) {
  const Quat b = vm::math::euler(0, 10, 0);
  in.AddPoint({0, 0, 0}, vm::math::kIdentity, 0, kLinear);
  in.AddPoint({10, 0, 0}, -b, 10, kLinear);
  in.StartInterpolation(nullptr, false, eWrapMode::ONCE);
  EXPECT_FLOAT_EQ(-b.w, in.mNodes[2]->Rot.w);
  rig.holdSteady(1);
  rig.step(8, kQuarter);
  EXPECT_NEAR(1, std::abs(rig.rig->transform().rotation().w), 1e-6f);  // the rig keeps its own
}

TEST_F(Path, MisuseAfterTheStartIsRefusedAndChangesNothing) {
  addThree();
  in.StartInterpolation(nullptr, false, eWrapMode::ONCE);
  struct Misuse {
    const char* message;
    std::function<void()> call;
  };
  const Misuse cases[] = {
      {"First reset, add points and then call here",
       [&] { in.StartInterpolation(nullptr, true, eWrapMode::LOOP); }},
      {"Cannot add points after start",
       [&] {
         in.AddPoint({1, 1, 1}, vm::math::kIdentity, 30, kLinear);
       }},
      {"Cannot change mode after start", [&] { in.SetAutoCloseMode(30); }},
      {"Cannot change mode after start", [&] { in.SetExplicitMode(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const SplineError& e) {
      EXPECT_STREQ(c.message, e.what());
    }
    EXPECT_EQ("Once", in.mState);
    EXPECT_EQ(5u, in.mNodes.size());
    EXPECT_EQ(eEndPointsMode::AUTO, in.mEndPointsMode);
    EXPECT_FALSE(in.mRotations);
  }
  // Reset always makes it usable again.
  in.Reset();
  EXPECT_EQ("Reset", in.mState);
  EXPECT_TRUE(in.mNodes.empty());
  addThree();
  EXPECT_NO_THROW(in.StartInterpolation(nullptr, false, eWrapMode::ONCE));
}

TEST_F(Path, TooFewNodesAreRefusedAndTheStepStaysIdle) {
  struct Few {
    const char* what;
    int nodes;
    bool explicitEnds;
  };
  const Few cases[] = {{"none", 0, false}, {"one", 1, false}, {"three, explicit ends", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    in.Reset();
    for (int k = 0; k < c.nodes; ++k)
      in.AddPoint({k, 0, 0}, vm::math::kIdentity, static_cast<float>(k), kLinear);
    if (c.explicitEnds) in.SetExplicitMode();
    try {
      in.StartInterpolation(nullptr, false, eWrapMode::ONCE);
      ADD_FAILURE() << "no error";
    } catch (const SplineError& e) {
      EXPECT_STREQ("Invalid number of points", e.what());
    }
    EXPECT_EQ(static_cast<size_t>(c.nodes), in.mNodes.size());
    expectVec({0, 0, 0}, in.GetHermiteAtTime(0.5f));  // no segment: the first point, no read past
    rig.holdSteady(0.5f);
    rig.step(4);
    EXPECT_EQ(0, in.mCurrentTime);
    EXPECT_EQ("", rig.readout());
  }
  // Four explicit nodes are enough, and get no extra end points.
  in.Reset();
  for (int k = 0; k < 4; ++k)
    in.AddPoint({k, 0, 0}, vm::math::kIdentity, static_cast<float>(k), kLinear);
  in.SetExplicitMode();
  EXPECT_NO_THROW(in.StartInterpolation(nullptr, false, eWrapMode::ONCE));
  EXPECT_EQ(4u, in.mNodes.size());
}

TEST_F(Path, ResetRestoresTheInitialRunState) {
  addThree();
  in.SetAutoCloseMode(30);
  in.StartInterpolation(nullptr, true, eWrapMode::LOOP);
  rig.holdSteady(1);
  rig.step(30, kQuarter);
  in.Reset();
  EXPECT_EQ("Reset", in.mState);
  EXPECT_TRUE(in.mNodes.empty());
  EXPECT_EQ(0, in.mCurrentTime);
  EXPECT_EQ(1, in.mCurrentIdx);
  EXPECT_FALSE(in.mRotations);
  EXPECT_EQ(eEndPointsMode::AUTO, in.mEndPointsMode);
}

// The reward stop takes the path back to one frame's worth of travel, in the same segment.
TEST_F(Path, StopTrainOnRewardKeepsOneFramesTravelAndTheSegment) {
  addThree();
  in.StartInterpolation(nullptr, false, eWrapMode::ONCE);
  rig.holdSteady(0.5f);
  rig.step(100, kQuarter);  // path time 12.5: the second segment
  ASSERT_EQ(2, in.mCurrentIdx);
  in.StopTrainOnReward();
  EXPECT_FLOAT_EQ(kQuarter * game::GameManagerAD::tLerp, in.mCurrentTime);
  EXPECT_EQ(2, in.mCurrentIdx);
  EXPECT_EQ("Once", in.mState);
}

}  // namespace
