#pragma once
// Moves an object along a list of control points, a fixed step of the path per frame (100
// frames a span), turned to face the way it goes; it stays at the end.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class CatMullCurve : public vm::Behaviour {
 public:
  std::vector<vm::GameObject*> controlPoints;
  vm::GameObject* Follower = nullptr;  // the object moved
  float t_ = 0;                        // spans from the first: whole part the span, fraction in it
  vm::Vec3 prevPos{0};

  void start() override;
  void update() override;

  static vm::Vec3 ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                   const vm::Vec3& p2, const vm::Vec3& p3);

  static constexpr float kStep = 0.01f;  // of a span, per frame
};

}  // namespace game
