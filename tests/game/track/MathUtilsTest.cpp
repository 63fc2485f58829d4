#include <gtest/gtest.h>

#include <cmath>

#include "game/track/MathUtils.h"

namespace {

using game::MathUtils;
using vm::Quat;
using vm::Vec3;

constexpr float kEps = 1e-5f;

// A rotation of `deg` degrees about the unit axis, as (x, y, z, w).
Quat rot(float deg, Vec3 axis) {
  axis = glm::normalize(axis);
  float h = deg * MathUtils::kPi / 360.0f;
  float s = std::sin(h);
  return Quat(std::cos(h), axis.x * s, axis.y * s, axis.z * s);
}

void expectQuat(const Quat& expected, const Quat& actual, float eps = kEps) {
  EXPECT_NEAR(expected.x, actual.x, eps);
  EXPECT_NEAR(expected.y, actual.y, eps);
  EXPECT_NEAR(expected.z, actual.z, eps);
  EXPECT_NEAR(expected.w, actual.w, eps);
}

TEST(MathUtils, LengthAndConjugate) {
  EXPECT_FLOAT_EQ(5.0f, MathUtils::GetQuatLength(Quat(4, 1, 2, 2)));
  Quat q = rot(70, {1, 2, 3});
  expectQuat(Quat(1, 0, 0, 0), MathUtils::GetQuatConjugate(q) * q);
}

TEST(MathUtils, LogAndExpAreInverse) {
  for (Quat q : {rot(70, {1, 2, 3}), rot(-150, {0, 1, 0}), rot(1, {1, 0, 0})})
    expectQuat(q, MathUtils::GetQuatExp(MathUtils::GetQuatLog(q)));
  // The identity has no rotation part: its log is zero, and the exp of zero is the identity.
  expectQuat(Quat(0, 0, 0, 0), MathUtils::GetQuatLog(Quat(1, 0, 0, 0)));
  expectQuat(Quat(1, 0, 0, 0), MathUtils::GetQuatExp(Quat(0, 0, 0, 0)));
}

TEST(MathUtils, SlerpFollowsTheArc) {
  Quat p = rot(0, {0, 1, 0});
  Quat q = rot(90, {0, 1, 0});
  expectQuat(p, MathUtils::Slerp(p, q, 0));
  expectQuat(rot(45, {0, 1, 0}), MathUtils::Slerp(p, q, 0.5f));
  expectQuat(q, MathUtils::Slerp(p, q, 1));
  // Equal rotations take the linear branch instead of dividing by sin 0.
  expectQuat(q, MathUtils::Slerp(q, q, 0.3f));
}

TEST(MathUtils, SlerpOfNearlyOppositeRotationsKeepsTheGamesFormula) {
  // (c0 px - c1 py, c0 py + c1 px, c0 pz - c1 pw, pz) with c0 = c1 = sin(pi/4) at t = 0.5.
  Quat p = glm::normalize(Quat(0.4f, 0.1f, 0.2f, 0.3f));  // distinct components
  Quat q = -p;
  float c = std::sin(MathUtils::kPi / 4);
  Quat expected(p.z, c * (p.x - p.y), c * (p.y + p.x), c * (p.z - p.w));
  expectQuat(expected, MathUtils::Slerp(p, q, 0.5f));
  // At t = 1 the identity ends up half a turn about z, not at q.
  expectQuat(Quat(0, 0, 0, -1), MathUtils::Slerp(Quat(1, 0, 0, 0), Quat(-1, 0, 0, 0), 1));
}

TEST(MathUtils, SquadIntermediateAndEnds) {
  const Vec3 axis{0, 0, 1};
  // About one axis: q1 * exp(-(log(q1^-1 q0) + log(q1^-1 q2)) / 4), i.e. 30 - (60 - 30) / 4.
  expectQuat(rot(22.5f, axis),
             MathUtils::GetSquadIntermediate(rot(0, axis), rot(30, axis), rot(90, axis)));
  // Evenly spaced rotations: the control points are the nodes themselves.
  expectQuat(rot(30, axis),
             MathUtils::GetSquadIntermediate(rot(0, axis), rot(30, axis), rot(60, axis)));

  Quat q0 = rot(10, {1, 0, 0}), q1 = rot(50, {0, 1, 1});
  Quat a0 = rot(20, {1, 1, 0}), a1 = rot(40, {0, 1, 0});
  expectQuat(q0, MathUtils::GetQuatSquad(0, q0, q1, a0, a1));
  expectQuat(q1, MathUtils::GetQuatSquad(1, q0, q1, a0, a1));
  // Evenly spaced about one axis, the spline turns at a constant rate.
  expectQuat(rot(45, axis), MathUtils::GetQuatSquad(0.5f, rot(30, axis), rot(60, axis),
                                                    rot(30, axis), rot(60, axis)));
}

struct EaseCase {
  float t, k1, k2, expected;
};

TEST(MathUtils, Ease) {
  const EaseCase cases[] = {
      {0.5f, 0, 1, 0.5f},            // linear pair: identity
      {0.25f, 0, 1, 0.25f},          //
      {0.5f, 0, 0, 0.70710677f},     // pure ease-out: sin(pi/4)
      {0, 0.3f, 0.7f, 0},            // starts at 0
      {0.5f, 0.3f, 0.7f, 0.5f},      // symmetric pair: the middle stays the middle
      {1, 0.3f, 0.7f, 1},            // ends at 1
      {1, 0.3f, 1, 1},               // an empty ease-out span still ends at 1
      {0.15f, 0.3f, 0.7f, 0.0715f},  // inside the ease-in: slower than linear
  };
  for (const auto& c : cases)
    EXPECT_NEAR(c.expected, MathUtils::Ease(c.t, c.k1, c.k2), 1e-4f)
        << "Ease(" << c.t << ", " << c.k1 << ", " << c.k2 << ")";
}

}  // namespace
