#pragma once
// A short flash on every touch.
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace vm {
class GameObject;
}

namespace game {

class FlashLight : public vm::Behaviour {
 public:
  vm::GameObject* Flash = nullptr;
  float FlashLength = 0.1f;  // seconds
  float maxScale = 0.25f;    // not used

  void update() override;

 private:
  vm::Routine flash();
};

}  // namespace game
