#pragma once
// The back key leaves the scene for the main menu.
#include "engine/scene/Behaviour.h"

namespace game {

class BackBtn : public vm::Behaviour {
 public:
  void update() override;
};

}  // namespace game
