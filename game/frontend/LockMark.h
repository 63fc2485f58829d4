#pragma once
// Shows a level button's padlock exactly while the button is locked.
#include "engine/scene/Behaviour.h"

namespace vm {
class Button;
class GameObject;
}  // namespace vm

namespace game {

class LockMark : public vm::Behaviour {
 public:
  vm::GameObject* lock = nullptr;  // the padlock drawn over the button

  void update() override;
};

}  // namespace game
