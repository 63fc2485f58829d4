#pragma once
#include "engine/math/Math.h"
#include "engine/ui/Selectable.h"

namespace vm {

// A value in [0, 1] with a handle that covers `size` of the rect. A press centres the handle
// on the pointer (as far as it can go) and drags move it; values snap like a Slider's.
class Scrollbar : public Selectable {
 public:
  using Direction = SlideDirection;

  Direction direction = Direction::LeftToRight;
  float size = 0.2f;      // handle length as a fraction of the rect, in [0, 1]
  int numberOfSteps = 0;  // 0 or 1: continuous; otherwise that many evenly spaced values
  RectTransform* handleRect = nullptr;  // optional child, its anchors follow value and size

  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [0, 1] (stepped); notifies only on a change.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  void setSize(float s);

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
// The screen point whose press or drag sets the scrollbar to `value`. With a full-size
// handle there is no travel and every point keeps the value.
Vec2 pointOnScrollbar(const Scrollbar& bar, float value);
}  // namespace ui

}  // namespace vm
