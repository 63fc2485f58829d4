#pragma once
// The running engine's screen size, and the conversion between screen pixels and the
// reference canvas (1280x720). Both have their origin at the bottom left, y up.
// A reference point p lands at p * min(width / 1280, height / 720) on the screen.
#include "engine/math/Math.h"

namespace vm {

class Screen {
 public:
  static inline constexpr float kReferenceWidth = 1280;
  static inline constexpr float kReferenceHeight = 720;

  static int width();
  static int height();
  static void setSize(int width, int height);  // front end; sizes below 1 are taken as 1
  // Pixels per reference unit for the current size.
  static float referenceScale();
  static Vec2 fromReference(Vec2 reference);
  static Vec2 toReference(Vec2 screen);
};

}  // namespace vm
