#pragma once
#include "engine/math/Math.h"
#include "engine/ui/Selectable.h"

namespace vm {

// A value in [minValue, maxValue], set by pressing and dragging along the slider's rect.
// Pointer positions map to values in double and snap to the shortest decimal within 1/64 px,
// so that ui::pointOnSlider(s, v) gives back exactly v for short decimals.
class Slider : public Selectable {
 public:
  using Direction = SlideDirection;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  // Optional: the fill (stretched from the start to the value) and the handle (at the
  // value), children whose anchors follow the value along the direction.
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (rounded with wholeNumbers); notifies only on a change.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);
  // Changes the range and re-clamps the value (notifying if it moved).
  void setRange(float min, float max);

  // The value a press at `screen` gives (clamped, rounded, snapped).
  float valueAt(Vec2 screen) const;

 protected:
  void pointerPressed(Vec2 screen) override;
  void pointerDragged(Vec2 screen) override;

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();

  float value_ = 0;
};

namespace ui {
// The screen point whose press or drag sets the slider to `value` (clamped to the range),
// at the middle of the rect across the direction.
Vec2 pointOnSlider(const Slider& slider, float value);
}  // namespace ui

}  // namespace vm
