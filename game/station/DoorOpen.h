#pragma once
// The sliding leaves of one set of three doorways. They open while the door-open press holds
// (`MainGamePlay::isCameraStopped`) until `isDoorOpen` ends the motion, and close from the
// door-close press (`MainGamePlay::isPassengerStopped`). Marks are objects riding with the
// train; only their world positions are read.
#include "engine/scene/Behaviour.h"
#include "game/station/DoorFlags.h"

namespace vm {
class GameObject;
}

namespace game {

class DoorOpen : public vm::Behaviour, public DoorFlags {
 public:
  vm::GameObject* newDoorPosL = nullptr;  // open marks of doorway 1
  vm::GameObject* newDoorPosR = nullptr;
  vm::GameObject* DoorL = nullptr;  // leaves of doorway 1
  vm::GameObject* DoorR = nullptr;
  vm::GameObject* newDoorPosL2 = nullptr;
  vm::GameObject* newDoorPosR2 = nullptr;
  vm::GameObject* DoorL2 = nullptr;
  vm::GameObject* DoorR2 = nullptr;
  vm::GameObject* newDoorPosL3 = nullptr;
  vm::GameObject* newDoorPosR3 = nullptr;
  vm::GameObject* DoorL3 = nullptr;
  vm::GameObject* DoorR3 = nullptr;
  vm::GameObject* doorCloseL = nullptr;  // closed marks of the left leaves
  vm::GameObject* doorCloseL2 = nullptr;
  vm::GameObject* doorCloseL3 = nullptr;
  vm::GameObject* doorCloseR = nullptr;  // closed marks of the right leaves
  vm::GameObject* doorCloseR2 = nullptr;
  vm::GameObject* doorCloseR3 = nullptr;

  void awake() override;
  void update() override;

  void doorOpen();   // leaves toward the open marks at rate 1 per second
  void doorClose();  // leaves toward the closed marks at rate 2 per second

  static void resetStatics();
};

}  // namespace game
