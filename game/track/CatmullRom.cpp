/*
 * Evaluates one span as a cubic in t, with coefficients a to d built from the four points; at t =
 * 1 they add up to p2, so neighbouring spans join.
 */
#include "game/track/CatmullRom.h"

namespace game {

vm::Vec3 CatmullRom::ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                      const vm::Vec3& p2, const vm::Vec3& p3) {
  const vm::Vec3 a = 0.5f * (2.0f * p1);
  const vm::Vec3 b = 0.5f * (p2 - p0);
  const vm::Vec3 c = 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3);
  const vm::Vec3 d = 0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
  vm::Vec3 pos = a + b * t;
  pos += (c * t) * t;
  pos += ((d * t) * t) * t;
  return pos;
}

}  // namespace game
