#pragma once
// A pair of buttons that shows and hides four objects, and two time-scale buttons.
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class EnableDisable : public vm::Behaviour {
 public:
  vm::GameObject* disableBtn = nullptr;
  vm::GameObject* enableBtn = nullptr;
  vm::GameObject* m = nullptr;
  vm::GameObject* x = nullptr;
  vm::GameObject* um = nullptr;
  vm::GameObject* ux = nullptr;

  void Enabled();
  void Disabled();
  void SlowDown();
  void Normal();

  static constexpr float kSlowMotion = 0.2f;
};

}  // namespace game
