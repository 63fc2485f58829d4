#pragma once
// An authoring aid: gathers the checkpoint markers under its object and adds new ones.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class SplineCurve : public vm::Behaviour {
 public:
  static inline int CheckPoints_Length = 0;  // not used
  std::vector<vm::GameObject*> CheckPoints;
  vm::GameObject* Follower = nullptr;  // not used
  float t_ = 0;                        // not used

  // Every active object of this one's hierarchy, itself first.
  void GetCheckPointsLength();
  // A unit cube one of its heights above the spawn point, as the last checkpoint, named
  // "CheckPoint_" and the count of checkpoints before it.
  vm::GameObject& InstatiateObject(const vm::Vec3& spawnPosition);

  static vm::Vec3 ReturnCatmullRom(float t, const vm::Vec3& p0, const vm::Vec3& p1,
                                   const vm::Vec3& p2, const vm::Vec3& p3);

  static void resetStatics() { CheckPoints_Length = 0; }
};

// Every active object in the hierarchy of `root`, itself first, depth first in child order.
void activeHierarchy(vm::GameObject& root, std::vector<vm::GameObject*>& out);

}  // namespace game
