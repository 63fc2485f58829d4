#pragma once
// The child-and-toy event: its state, and the child's steering to the toy and back. Lives on
// "FunnyTrigger", the volume that the child walks into when it spots the toy.
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
}

namespace game {

class BabyFunny : public vm::Behaviour {
 public:
  // The child has left the walk to the train; its turn animation is wanted.
  static inline bool isfunny = false;
  vm::Vec3 teddypos{0};                     // scratch: the target while running to the toy
  vm::GameObject* PickTeddyPos = nullptr;   // where the child runs to
  vm::GameObject* BabyP = nullptr;          // the child's carrier, the object moved
  vm::GameObject* Baby = nullptr;           // the child's figure, the object turned
  static inline bool isfunnyStart = false;  // the event is armed at the current station
  float speed = 2;                          // turning rate, per second
  vm::GameObject* TeddyOnGround = nullptr;  // the toy lying on the platform
  vm::GameObject* BabyReturnPos = nullptr;  // where the child runs back to
  static inline bool isTurn = false;        // the child turns toward the toy
  static inline int babyCount = 0;          // events armed so far in this scene
  static inline int indexPtr = 10;          // the last draw, 1 to 8; 10 before any
  // The child walks to the train with the boarding passengers.
  static inline bool babyLerp = false;
  vm::GameObject* Teddy = nullptr;       // the toy the child carries
  static inline bool isBabyOut = false;  // the child is away from its companion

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
