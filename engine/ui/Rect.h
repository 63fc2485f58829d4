#pragma once
#include "engine/math/Math.h"

namespace vm {

// An axis-aligned rectangle in screen px: (x, y) is its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vm
