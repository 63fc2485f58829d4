#pragma once
// Moves an object along the child markers of its own object at `speed` spans per second, and
// stops at the last complete span.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class SplineCurve;

class Follower : public vm::Behaviour {
 public:
  vm::GameObject* follower = nullptr;  // the object moved
  float speed = 0.01f;                 // spans per second
  float t_ = 0;
  SplineCurve* splineScript = nullptr;  // on the same object, switched off
  std::vector<vm::GameObject*> getChildren;

  void start() override;
  void update() override;

  static vm::Vec3 ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                   const vm::Vec3& p2, const vm::Vec3& p3);
};

}  // namespace game
