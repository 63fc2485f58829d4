#pragma once
// Writes the fixed HUD words into their labels when the scene starts.
#include "engine/scene/Behaviour.h"

namespace vm {
class Text;
}

namespace game {

class StaticSting : public vm::Behaviour {
 public:
  vm::Text* speedStr = nullptr;
  vm::Text* timeStr = nullptr;
  vm::Text* xpStr = nullptr;
  vm::Text* maxStr = nullptr;
  vm::Text* kmphStr = nullptr;
  vm::Text* stopStr = nullptr;
  vm::Text* revStr = nullptr;

  void start() override;
};

}  // namespace game
