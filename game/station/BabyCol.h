#pragma once
// The companion's volume ("Female3In"): the child's hand reaching it ends the event.
#include "engine/scene/Behaviour.h"

namespace vm {
class Animator;
class GameObject;
}  // namespace vm

namespace game {

class BabyCol : public vm::Behaviour {
 public:
  vm::Animator* BabyAnim = nullptr;  // the child's

  void onTriggerEnter(vm::GameObject& other) override;
};

}  // namespace game
