#pragma once
// Makes a shown image blink: its own colour for the first half of each period, clear for the
// second, in game time (so a frozen game holds it). The stop button's over-speed highlight.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace vm {
class Image;
}

namespace scenes {

class Blink : public vm::Behaviour {
 public:
  float period = 0.6f;  // seconds of game time for one on-and-off

  void start() override;
  void update() override;

 private:
  vm::Image* image_ = nullptr;
  vm::Color lit_;
  float phase_ = 0;  // seconds into the period
};

}  // namespace scenes
