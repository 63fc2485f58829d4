#pragma once
// A graphic that blinks: on and off every `interval` seconds after `startDelay`.
#include "engine/scene/Behaviour.h"

namespace vm {
class Graphic;
}

namespace game {

class Blink : public vm::Behaviour {
 public:
  vm::Graphic* imageToToggle = nullptr;
  float interval = 1;        // seconds
  float startDelay = 0.5f;   // seconds
  bool currentState = true;  // not used
  bool defaultState = true;
  bool isBlinking = false;
  static inline bool blink = true;  // not read

  void start() override;

  void StartBlink();
  void ToggleState();

  static void resetStatics() { blink = true; }
};

}  // namespace game
