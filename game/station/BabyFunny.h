#pragma once
// The child-and-toy event: its state, and the child's steering to the toy and back. Lives on
// "FunnyTrigger", the volume that the child walks into when it spots the toy.
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/station/ChildEventFlags.h"

namespace vm {
class GameObject;
}

namespace game {

class BabyFunny : public vm::Behaviour, public ChildEventFlags {
 public:
  vm::Vec3 teddypos{0};                     // scratch: the target while running to the toy
  vm::GameObject* PickTeddyPos = nullptr;   // where the child runs to
  vm::GameObject* BabyP = nullptr;          // the child's carrier, the object moved
  vm::GameObject* Baby = nullptr;           // the child's figure, the object turned
  float speed = 2;                          // turning rate, per second
  vm::GameObject* TeddyOnGround = nullptr;  // the toy lying on the platform
  vm::GameObject* BabyReturnPos = nullptr;  // where the child runs back to
  vm::GameObject* Teddy = nullptr;          // the toy the child carries

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(vm::GameObject& other) override;

  static void resetStatics();

 private:
  void turnToward(vm::GameObject* target);

  vm::GameObject* lookAt_ = nullptr;        // faced while turning to and running to the toy
  vm::GameObject* lookAtReturn_ = nullptr;  // faced while turning back and returning
};

}  // namespace game
