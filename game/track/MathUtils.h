#pragma once
// Quaternion helpers for the track's rotation spline, and the ease curve of a segment.
// Quaternions are read as (x, y, z, w); every formula works component by component.
#include "engine/math/Math.h"

namespace game {

class MathUtils {
 public:
  // Single-precision pi, as the ease curve and the opposite-rotation slerp expect it.
  static constexpr float kPi = 3.1415927f;

  static float GetQuatLength(const vm::Quat& q);
  static vm::Quat GetQuatConjugate(const vm::Quat& q);
  static vm::Quat GetQuatLog(const vm::Quat& q);
  static vm::Quat GetQuatExp(const vm::Quat& q);
  // Unclamped t; rotations nearly opposite take a fixed quarter-turn path instead of the arc.
  static vm::Quat Slerp(const vm::Quat& p, const vm::Quat& q, float t);
  static vm::Quat GetSquadIntermediate(const vm::Quat& q0, const vm::Quat& q1, const vm::Quat& q2);
  static vm::Quat GetQuatSquad(float t, const vm::Quat& q0, const vm::Quat& q1, const vm::Quat& a0,
                               const vm::Quat& a1);
  // Sine ease-in up to k1, linear to k2, sine ease-out to 1; (0, 1) is the identity on [0, 1).
  static float Ease(float t, float k1, float k2);
};

}  // namespace game
