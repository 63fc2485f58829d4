/*
 * Each frame places the follower at t_ on the curve, turns it along the step just made and
 * advances t_ by kStep. The whole part of t_ picks four neighbouring control points, the fraction
 * the place between the middle two.
 */
#include "game/track/CatMullCurve.h"

#include "engine/scene/GameObject.h"
#include "game/track/CatmullRom.h"

namespace game {

vm::Vec3 CatMullCurve::ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                        const vm::Vec3& p2, const vm::Vec3& p3) {
  return CatmullRom::ReturnCatmullRom(t, p0, p1, p2, p3);
}

void CatMullCurve::start() {
  if (Follower) prevPos = Follower->transform().position();
}

void CatMullCurve::update() {
  const int n = static_cast<int>(controlPoints.size());
  // With 5 points t_ runs from 0 up to 2, so i + 3 stays inside the list; with fewer than 4
  // nothing moves.
  if (!Follower || t_ >= static_cast<float>(n - 3)) return;
  const int i = static_cast<int>(t_);
  for (int k = i; k < i + 4; ++k)
    if (!controlPoints[static_cast<std::size_t>(k)]) return;
  auto at = [this, i](int k) {
    return controlPoints[static_cast<std::size_t>(i + k)]->transform().position();
  };
  const vm::Vec3 pos = ReturnCatmullRom(t_ - static_cast<float>(i), at(0), at(1), at(2), at(3));
  Follower->transform().setPosition(pos);
  const vm::Vec3 along = pos - prevPos;
  // A step of no length has no direction to normalize, so the old rotation stays.
  if (glm::length(along) > 1e-6f)
    Follower->transform().setRotation(vm::math::lookRotation(glm::normalize(along)));
  prevPos = pos;
  t_ += kStep;
}

}  // namespace game
