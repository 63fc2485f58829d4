#pragma once
// The throttle gauge: five bars that light up as the throttle is pushed forward.
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
class Slider;
}  // namespace vm

namespace game {

class Accelerometer : public vm::Behaviour {
 public:
  vm::Slider* slider = nullptr;  // the throttle
  vm::GameObject* n20 = nullptr;
  vm::GameObject* n40 = nullptr;
  vm::GameObject* n60 = nullptr;
  vm::GameObject* n80 = nullptr;
  vm::GameObject* n99 = nullptr;

  void start() override;
  void update() override;
};

}  // namespace game
