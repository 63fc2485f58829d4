#pragma once
// Hands a named event of the animator on this object to a handler elsewhere in the scene.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace scenes {

class AnimationEventRelay : public vm::Behaviour {
 public:
  std::string event;
  std::function<void()> handler;

  void onAnimationEvent(std::string_view name) override {
    if (name == event && handler) handler();
  }
};

}  // namespace scenes
