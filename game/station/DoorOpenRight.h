#pragma once
// A second set of three doorways with marks of its own. It follows the same flags as
// `DoorOpen`, so every door set in the scene opens and closes together.
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class DoorOpenRight : public vm::Behaviour {
 public:
  vm::GameObject* RnewDoorPosL = nullptr;  // open marks of doorway 1
  vm::GameObject* RnewDoorPosR = nullptr;
  vm::GameObject* RDoorL = nullptr;  // leaves of doorway 1
  vm::GameObject* RDoorR = nullptr;
  vm::GameObject* RnewDoorPosL2 = nullptr;
  vm::GameObject* RnewDoorPosR2 = nullptr;
  vm::GameObject* RDoorL2 = nullptr;
  vm::GameObject* RDoorR2 = nullptr;
  vm::GameObject* RnewDoorPosL3 = nullptr;
  vm::GameObject* RnewDoorPosR3 = nullptr;
  vm::GameObject* RDoorL3 = nullptr;
  vm::GameObject* RDoorR3 = nullptr;
  vm::GameObject* RdoorCloseL = nullptr;  // closed marks of the left leaves
  vm::GameObject* RdoorCloseL2 = nullptr;
  vm::GameObject* RdoorCloseL3 = nullptr;
  vm::GameObject* RdoorCloseR = nullptr;  // closed marks of the right leaves
  vm::GameObject* RdoorCloseR2 = nullptr;
  vm::GameObject* RdoorCloseR3 = nullptr;

  void update() override;

  void doorOpen();
  void doorClose();
};

}  // namespace game
