#pragma once
#include "engine/ui/Selectable.h"

namespace vm {

// onClick fires on release when the pointer is still over the button (the top-most control
// there) and the button can still react.
class Button : public Selectable {
 public:
  Event<> onClick;

 protected:
  void pointerReleased(Vec2 screen, bool stillOver) override;
};

}  // namespace vm
