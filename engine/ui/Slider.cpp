/*
 * Keeps a slider's value inside its range and maps it to and from positions along the rect.
 * Pointer input runs through valueAt, and every change to value_ goes through set, which clamps,
 * moves the fill and handle, then notifies. The range may run downwards (minValue above maxValue):
 * clamping sorts the ends, while the position maths keeps the sign.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SlideAxis.h"

namespace vm {

float Slider::clampValue(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) {
    v = std::round(v);
    // Rounding can leave a fractional range. In 0.2 to 2.6, 2.6 rounds to 3 and is brought back to
    // 2, while 0.2 rounds to 0 and is raised to 1.
    if (v < lo) v = std::ceil(lo);
    if (v > hi) v = std::floor(hi);
  }
  return v;
}

void Slider::set(float v, bool notify) {
  if (!std::isfinite(v)) return;  // a value that is no number leaves the slider as it is
  v = clampValue(v);
  const bool changed = v != value_;
  value_ = v;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) {
  set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
  set(v, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
  // For a range from 10 down to 0, t = 0.25 gives 10 + 0.25 * -10 = 7.5.
  setValue(static_cast<float>(minValue + slide::clamp01(t) * (double(maxValue) - minValue)));
}

void Slider::setRange(float min, float max) {
  minValue = min;
  maxValue = max;
  set(value_, true);
}

float Slider::valueAt(Vec2 screen) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return value_;
  const Rect r = rt->screenRect();
  const double len = slide::length(r, direction);
  if (len <= 0) return value_;
  const double t = slide::clamp01(slide::distanceAlong(r, direction, screen) / len);
  const double range = double(maxValue) - minValue;
  const double raw = minValue + t * range;
  // The tolerance is the pixel window in value units. For 0 to 100 over 200 px it is about 0.0078,
  // so a press at 61.01 px, raw 30.505, becomes 30.5.
  const double v = slide::snapDecimal(raw, slide::kSnapPixels * std::abs(range) / len);
  return clampValue(static_cast<float>(v));
}

void Slider::pointerPressed(Vec2 screen) {
  setValue(valueAt(screen));
}
void Slider::pointerDragged(Vec2 screen) {
  setValue(valueAt(screen));
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  const bool h = slide::horizontal(direction), rev = slide::reversed(direction);
  const int axis = h ? 0 : 1;
  // Reversed with t = 0.3, the fill spans 0.7 to 1 and the handle sits at 0.7.
  if (fillRect) {
    fillRect->anchorMin[axis] = rev ? 1 - t : 0;
    fillRect->anchorMax[axis] = rev ? 1 : t;
  }
  if (handleRect) handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = rev ? 1 - t : t;
}

Vec2 ui::pointOnSlider(const Slider& slider, float value) {
  const RectTransform* rt = slider.rectTransform();
  if (!rt) return {0, 0};
  const Rect r = rt->screenRect();
  const double range = double(slider.maxValue) - slider.minValue;
  const double lo = std::min(slider.minValue, slider.maxValue);
  const double hi = std::max(slider.minValue, slider.maxValue);
  const double v = std::clamp(double(value), lo, hi);
  const double t = range == 0 ? 0 : (v - slider.minValue) / range;
  return slide::pointAlong(r, slider.direction, t * slide::length(r, slider.direction));
}

}  // namespace vm
