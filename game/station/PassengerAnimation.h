#pragma once
// Chooses, every frame, what each passenger figure plays (walking or standing) from the
// station-stop flags, and when the child's carried toy shows. Where the groups stand and walk
// to is moved by `passengerMovement`.
#include "engine/scene/Behaviour.h"

namespace vm {
class Animator;
class GameObject;
}  // namespace vm

namespace game {

class PassengerAnimation : public vm::Behaviour {
 public:
  // Figures, found by their names at start.
  vm::GameObject* Male2In = nullptr;  // overground boarding
  vm::GameObject* Female3In = nullptr;
  vm::GameObject* Male5In = nullptr;
  vm::GameObject* UMale2In = nullptr;  // underground boarding
  vm::GameObject* UFemale3In = nullptr;
  vm::GameObject* UMale5In = nullptr;
  vm::GameObject* Female2Out = nullptr;  // alighting, above and below ground
  vm::GameObject* Female5Out = nullptr;
  vm::GameObject* Male1Out = nullptr;
  vm::GameObject* Male2St = nullptr;  // overground platform
  vm::GameObject* Female4St = nullptr;
  vm::GameObject* Male3St = nullptr;
  vm::GameObject* USTMale2 = nullptr;  // underground platform
  vm::GameObject* USTFemale3 = nullptr;
  vm::GameObject* USTMale5 = nullptr;
  vm::GameObject* Baby = nullptr;
  vm::GameObject* Teddy = nullptr;  // the carried toy, set in the scene

  // Their animation controllers.
  vm::Animator* animMale2In = nullptr;
  vm::Animator* animFemale3In = nullptr;
  vm::Animator* animMale5In = nullptr;
  vm::Animator* animUMale2In = nullptr;
  vm::Animator* animUFemale3In = nullptr;
  vm::Animator* animUMale5In = nullptr;
  vm::Animator* animFemale2Out = nullptr;
  vm::Animator* animFemale5Out = nullptr;
  vm::Animator* animMale1Out = nullptr;
  vm::Animator* animMale2St = nullptr;
  vm::Animator* animFemale4St = nullptr;
  vm::Animator* animMale3St = nullptr;
  vm::Animator* animUSTMale2 = nullptr;
  vm::Animator* animUSTFemale3 = nullptr;
  vm::Animator* animUSTMale5 = nullptr;
  vm::Animator* BabyAnim = nullptr;
  vm::Animator* TeddyAnim = nullptr;

  void start() override;
  void update() override;

 private:
  void child(bool walking);
};

}  // namespace game
