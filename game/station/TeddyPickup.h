#pragma once
// The pick-up volume of the toy on the platform: the child stops and picks it up; its hand
// reaching the toy makes the carried toy show.
#include "engine/scene/Behaviour.h"
#include "game/station/ToyFlags.h"

namespace vm {
class Animator;
class GameObject;
}  // namespace vm

namespace game {

class TeddyPickup : public vm::Behaviour, public ToyFlags {
 public:
  vm::Animator* pickUpAnim = nullptr;  // the child's, on the first child of "BabyP"

  void awake() override;
  void start() override;
  void onTriggerEnter(vm::GameObject& other) override;

  static void resetStatics();
};

}  // namespace game
