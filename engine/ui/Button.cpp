/*
 * Turns a pointer release over a usable button into onClick.
 */
#include "engine/ui/Button.h"

namespace vm {

void Button::pointerReleased(Vec2 /*screen*/, bool stillOver) {
  if (stillOver && canReact()) onClick.invoke();
}

}  // namespace vm
