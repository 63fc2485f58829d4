/*
 * Answers size queries from the running engine's UiSystem, or 1280x720 when no engine runs, and
 * converts points with a scale worked out anew on each call, so a resize takes effect at once.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace vm {

int Screen::width() {
  Engine* e = Engine::currentOrNull();
  return e ? e->ui().screenWidth() : static_cast<int>(kReferenceWidth);
}

int Screen::height() {
  Engine* e = Engine::currentOrNull();
  return e ? e->ui().screenHeight() : static_cast<int>(kReferenceHeight);
}

void Screen::setSize(int width, int height) {
  Engine* e = Engine::currentOrNull();
  if (!e) throw std::logic_error("no engine is running");
  e->ui().setScreenSize(width, height);
}

// At 1920x720 the ratios are 1.5 and 1, so the scale is 1.
float Screen::referenceScale() {
  return std::min(static_cast<float>(width()) / kReferenceWidth,
                  static_cast<float>(height()) / kReferenceHeight);
}

Vec2 Screen::fromReference(Vec2 reference) {
  return reference * referenceScale();
}

Vec2 Screen::toReference(Vec2 screen) {
  return screen / referenceScale();
}

}  // namespace vm
