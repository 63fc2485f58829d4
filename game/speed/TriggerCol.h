#pragma once
// Sits on the boarding group: reaching the platform's yellow line ("isYellow") marks the
// boarding complete and stops the walking animations; "isYellow2" only marks it.
#include "engine/scene/Behaviour.h"
#include "game/speed/YellowLineFlags.h"

namespace game {

class TriggerCol : public vm::Behaviour, public YellowLineFlags {
 public:
  void awake() override;
  void onTriggerEnter(vm::GameObject& other) override;

  static void resetStatics() { resetYellowLineFlags(); }
};

}  // namespace game
