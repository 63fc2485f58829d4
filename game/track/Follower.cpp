#include "game/track/Follower.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/track/CatmullRom.h"
#include "game/track/SplineCurve.h"

namespace game {

vm::Vec3 Follower::ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                    const vm::Vec3& p2, const vm::Vec3& p3) {
  return CatmullRom::ReturnCatmullRom(t, p0, p1, p2, p3);
}

void Follower::start() {
  splineScript = gameObject().getComponent<SplineCurve>();
  if (splineScript) splineScript->enabled = false;
  getChildren.clear();
  activeHierarchy(gameObject(), getChildren);
}

// The hierarchy counts this object and every descendant, so the bound alone would allow one
// span too many: the direct children the span needs must exist as well.
void Follower::update() {
  const int i = static_cast<int>(t_);
  const auto& kids = transform().children();
  if (!follower || t_ > static_cast<float>(getChildren.size()) - 3 ||
      i + 3 >= static_cast<int>(kids.size()))
    return;
  auto at = [&kids, i](int k) { return kids[static_cast<std::size_t>(i + k)]->position(); };
  follower->transform().setPosition(
      ReturnCatmullRom(t_ - static_cast<float>(i), at(0), at(1), at(2), at(3)));
  t_ += speed * vm::Time::deltaTime();
}

}  // namespace game
