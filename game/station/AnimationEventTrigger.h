#pragma once
// Receives the named events placed in the child's turn and pick-up animations. Lives on the
// child's figure "Baby", beside its animator.
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/station/ChildAnimationFlags.h"

namespace vm {
class GameObject;
}

namespace game {

class AnimationEventTrigger : public vm::Behaviour, public ChildAnimationFlags {
 public:
  vm::GameObject* FunnyTrigger = nullptr;  // found by name at start
  vm::GameObject* Female3In = nullptr;     // found by name at start
  vm::GameObject* Teddy = nullptr;         // the carried toy
  vm::GameObject* TeddyOnGround = nullptr;

  void start() override;
  void onAnimationEvent(std::string_view name) override;

  // Animation events.
  void BabyTurnCompleted();
  void enableDisableTeddy();
  void UpCompleted();
  void runWithTeddy();
  void BabyReturn();

  static void resetStatics();
};

}  // namespace game
