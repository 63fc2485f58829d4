#pragma once
// Shared maths of the controls that map a pointer position along a rect to a value.
#include <cmath>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

namespace vm::slide {

// Snapping window for pointer-derived values, in px: far above the rounding of float screen
// coordinates, far below anything a finger can aim at.
inline constexpr double kSnapPixels = 1.0 / 64.0;

inline bool horizontal(SlideDirection d) {
  return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft;
}
inline bool reversed(SlideDirection d) {
  return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}
inline double length(const Rect& r, SlideDirection d) {
  return horizontal(d) ? double(r.width) : double(r.height);
}
// Distance of `p` from the rect's start edge along the direction, in px (unclamped).
inline double distanceAlong(const Rect& r, SlideDirection d, Vec2 p) {
  if (horizontal(d)) return reversed(d) ? double(r.x) + r.width - p.x : double(p.x) - r.x;
  return reversed(d) ? double(r.y) + r.height - p.y : double(p.y) - r.y;
}
// The point at `distance` px from the start edge, in the middle across the direction.
inline Vec2 pointAlong(const Rect& r, SlideDirection d, double distance) {
  if (horizontal(d)) {
    const double x = reversed(d) ? double(r.x) + r.width - distance : double(r.x) + distance;
    return {static_cast<float>(x), static_cast<float>(double(r.y) + r.height * 0.5)};
  }
  const double y = reversed(d) ? double(r.y) + r.height - distance : double(r.y) + distance;
  return {static_cast<float>(double(r.x) + r.width * 0.5), static_cast<float>(y)};
}
// The shortest decimal within `tolerance` of `v` (up to 9 places), else `v`.
inline double snapDecimal(double v, double tolerance) {
  double scale = 1;
  for (int places = 0; places <= 9; ++places, scale *= 10) {
    const double r = std::round(v * scale) / scale;
    if (std::abs(r - v) <= tolerance) return r;
  }
  return v;
}
inline double clamp01(double t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace vm::slide
