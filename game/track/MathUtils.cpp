/*
 * Supplies the maths of the rotation spline and of the timing within a segment.
 * GetSquadIntermediate builds a control rotation for each inner node through the logarithm and
 * exponential, and GetQuatSquad blends node and control rotations with three slerps. The functions
 * keep no state, and none of them normalizes its input.
 */
#include "game/track/MathUtils.h"

#include <cmath>

namespace game {

namespace {

// Hamilton product written out, so that it does not depend on glm's storage order.
vm::Quat mul(const vm::Quat& a, const vm::Quat& b) {
  vm::Quat r;
  r.x = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y;
  r.y = a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z;
  r.z = a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x;
  r.w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
  return r;
}

vm::Quat xyzw(float x, float y, float z, float w) {
  return vm::Quat(w, x, y, z);
}

}  // namespace

float MathUtils::GetQuatLength(const vm::Quat& q) {
  return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

vm::Quat MathUtils::GetQuatConjugate(const vm::Quat& q) {
  return xyzw(-q.x, -q.y, -q.z, q.w);
}

// Takes a unit quaternion to its rotation axis times the half angle, with w = 0. Near the identity
// the ratio a / s tends to 1, so the vector part is returned unscaled instead of dividing by
// almost 0.
vm::Quat MathUtils::GetQuatLog(const vm::Quat& q) {
  float x = q.x, y = q.y, z = q.z;
  if (std::abs(q.w) < 1.0f) {
    float a = std::acos(q.w);
    float s = std::sin(a);
    if (std::abs(s) > 0.0001f) {
      float k = a / s;
      x *= k;
      y *= k;
      z *= k;
    }
  }
  return xyzw(x, y, z, 0.0f);
}

vm::Quat MathUtils::GetQuatExp(const vm::Quat& q) {
  float x = q.x, y = q.y, z = q.z;
  float a = std::sqrt(x * x + y * y + z * z);
  float s = std::sin(a);
  float c = std::cos(a);
  // For a zero vector s / a would be 0 / 0; skipping the scale gives the identity.
  if (std::abs(s) > 0.0001f) {
    float k = s / a;
    x *= k;
    y *= k;
    z *= k;
  }
  return xyzw(x, y, z, c);
}

vm::Quat MathUtils::Slerp(const vm::Quat& p, const vm::Quat& q, float t) {
  float d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
  if (1.0f + d > 0.00001f) {
    float c0, c1;
    // Equal rotations have omega = 0, so a plain blend replaces the division by its sine. It also
    // keeps a dot product rounded just above 1 away from acos.
    if (1.0f - d > 0.00001f) {
      float omega = std::acos(d);
      float sinOmega = std::sin(omega);
      c0 = std::sin((1.0f - t) * omega) / sinOmega;
      c1 = std::sin(t * omega) / sinOmega;
    } else {
      c0 = 1.0f - t;
      c1 = t;
    }
    return xyzw(c0 * p.x + c1 * q.x, c0 * p.y + c1 * q.y, c0 * p.z + c1 * q.z, c0 * p.w + c1 * q.w);
  }
  // Nearly opposite: the game's own fallback, kept as it is (it ignores q).
  float c0 = std::sin((1.0f - t) * kPi / 2.0f);
  float c1 = std::sin(t * kPi / 2.0f);
  return xyzw(c0 * p.x - c1 * p.y, c0 * p.y + c1 * p.x, c0 * p.z - c1 * p.w, p.z);
}

vm::Quat MathUtils::GetSquadIntermediate(const vm::Quat& q0, const vm::Quat& q1,
                                         const vm::Quat& q2) {
  // Both neighbours are expressed relative to q1 before their logarithms are taken, and the result
  // is turned back by q1 at the end.
  vm::Quat k = GetQuatConjugate(q1);
  vm::Quat l0 = GetQuatLog(mul(k, q0));
  vm::Quat l2 = GetQuatLog(mul(k, q2));
  vm::Quat s = xyzw(-0.25f * (l0.x + l2.x), -0.25f * (l0.y + l2.y), -0.25f * (l0.z + l2.z),
                    -0.25f * (l0.w + l2.w));
  return mul(q1, GetQuatExp(s));
}

vm::Quat MathUtils::GetQuatSquad(float t, const vm::Quat& q0, const vm::Quat& q1,
                                 const vm::Quat& a0, const vm::Quat& a1) {
  // The weight 2t(1 - t) is 0 at both ends and 0.5 in the middle, so the curve meets q0 and q1 and
  // only leans towards a0 and a1 between them.
  return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2.0f * t * (1.0f - t));
}

float MathUtils::Ease(float t, float k1, float k2) {
  const float twoOverPi = 2.0f / kPi;
  // The total of the three spans, by which s is divided so that the curve ends at 1. With k1 =
  // 0.25 and k2 = 0.75, f is about 0.818; t = 0.5 gives s of about 0.409 and a result of 0.5.
  float f = 2.0f * k1 / kPi + k2 - k1 + 2.0f * (1.0f - k2) / kPi;
  float s;
  if (t < k1) {
    s = k1 * twoOverPi * (std::sin((t / k1) * kPi / 2.0f - kPi / 2.0f) + 1.0f);
  } else if (t < k2) {
    s = 2.0f * k1 / kPi + t - k1;
  } else {
    s = 2.0f * k1 / kPi + k2 - k1;
    // An empty ease-out span (k2 = 1) adds nothing; the formula would divide 0 by 0.
    if (k2 < 1.0f) s += (1.0f - k2) * twoOverPi * std::sin(((t - k2) / (1.0f - k2)) * kPi / 2.0f);
  }
  return s / f;
}

}  // namespace game
