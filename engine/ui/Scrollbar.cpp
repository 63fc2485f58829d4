/*
 * Turns pointer positions into a scrollbar value, and the value into handle anchors. Presses and
 * drags run through valueAt into set, the one place that writes value_. The public fields size,
 * direction and handleRect have no hook, so after a direct write the handle's anchors stay put
 * until set or setSize runs.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SlideAxis.h"

namespace vm {

float Scrollbar::clampValue(float v) const {
  v = std::clamp(v, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    // Five steps make four intervals: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
    const float steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  return v;
}

void Scrollbar::set(float v, bool notify) {
  if (!std::isfinite(v)) return;  // a value that is no number leaves the bar as it is
  v = clampValue(v);
  const bool changed = v != value_;
  value_ = v;
  updateVisuals();
  // Comes last, so listeners already see the new value and handle.
  if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::setValue(float v) {
  set(v, true);
}
void Scrollbar::setValueWithoutNotify(float v) {
  set(v, false);
}

void Scrollbar::setSize(float s) {
  size = std::clamp(s, 0.0f, 1.0f);
  updateVisuals();
}

float Scrollbar::valueAt(Vec2 screen) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return value_;
  const Rect r = rt->screenRect();
  const double len = slide::length(r, direction);
  const double handle = std::clamp(double(size), 0.0, 1.0) * len;
  const double travel = len - handle;
  if (travel <= 0) return value_;
  // The pointer marks the handle's centre. On a 200 px rect with size 0.2 the handle is 40 and
  // travel 160, so 100 px gives (100 - 20) / 160 = 0.5.
  const double t = (slide::distanceAlong(r, direction, screen) - handle * 0.5) / travel;
  const double v = slide::snapDecimal(slide::clamp01(t), slide::kSnapPixels / travel);
  return clampValue(static_cast<float>(v));
}

void Scrollbar::pointerPressed(Vec2 screen) {
  setValue(valueAt(screen));
}
void Scrollbar::pointerDragged(Vec2 screen) {
  setValue(valueAt(screen));
}

void Scrollbar::updateVisuals() {
  if (!handleRect) return;
  const float s = std::clamp(size, 0.0f, 1.0f);
  float start = value_ * (1 - s), end = start + s;
  if (slide::reversed(direction)) {
    // Mirroring swaps the ends: 0 to 0.2 becomes 0.8 to 1.
    const float flipped = 1 - end;
    end = 1 - start;
    start = flipped;
  }
  const int axis = slide::horizontal(direction) ? 0 : 1;
  handleRect->anchorMin[axis] = start;
  handleRect->anchorMax[axis] = end;
}

Vec2 ui::pointOnScrollbar(const Scrollbar& bar, float value) {
  const RectTransform* rt = bar.rectTransform();
  if (!rt) return {0, 0};
  const Rect r = rt->screenRect();
  const double len = slide::length(r, bar.direction);
  const double handle = std::clamp(double(bar.size), 0.0, 1.0) * len;
  const double t = slide::clamp01(value);
  return slide::pointAlong(r, bar.direction, handle * 0.5 + t * (len - handle));
}

}  // namespace vm
