#pragma once
// The uniform Catmull-Rom curve that the small path movers share: through p1 at t = 0 and p2 at
// t = 1, with p0 and p3 shaping the ends.
#include "engine/math/Math.h"

namespace game {

class CatmullRom {
 public:
  static vm::Vec3 ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                   const vm::Vec3& p2, const vm::Vec3& p3);
};

}  // namespace game
