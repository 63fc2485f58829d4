#pragma once
// Sits on the boarding group: reaching the platform's yellow line ("isYellow") marks the
// boarding complete and stops the walking animations; "isYellow2" only marks it.
#include "engine/scene/Behaviour.h"

namespace game {

class TriggerCol : public vm::Behaviour {
 public:
  static inline bool isYellowCol = false;  // the boarding group reached the yellow line

  void awake() override;
  void onTriggerEnter(vm::GameObject& other) override;

  static void resetStatics() { isYellowCol = false; }
};

}  // namespace game
