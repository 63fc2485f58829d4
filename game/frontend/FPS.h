#pragma once
// A frame-rate counter: the frames of each `frequency` seconds of game time over the real
// seconds they took.
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace vm {
class Text;
}

namespace game {

class FPS : public vm::Behaviour {
 public:
  float frequency = 0.5f;  // game seconds between readings
  vm::Text* fpscounter = nullptr;
  int FramesPerSec = 0;  // the last measured rate

  void start() override;

 private:
  vm::Routine measure();
};

}  // namespace game
