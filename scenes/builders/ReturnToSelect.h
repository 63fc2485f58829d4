#pragma once
// Leaves a scene that cannot be played for the selection scene after a delay.
#include "engine/scene/Behaviour.h"

namespace scenes {

class ReturnToSelect : public vm::Behaviour {
 public:
  float seconds = 6;  // of game time before the selection scene loads

  void start() override;
  void back();
};

}  // namespace scenes
