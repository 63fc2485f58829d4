#pragma once
// The child's outfit: blue for the first event of a scene, orange for the second.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class BabyDress : public vm::Behaviour {
 public:
  std::vector<std::string> babyDressBlue;    // three textures, one per material
  std::vector<std::string> babyDressOrange;  // three textures, one per material
  vm::GameObject* babyDress = nullptr;       // the clothed figure, three materials

  // Called by the event draw at a station reset.
  void Dress();
};

}  // namespace game
