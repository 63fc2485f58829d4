#pragma once
// Layout of a widget inside its parent's rect, with Unity-like anchors: the anchors pick
// a region of the parent (fractions), sizeDelta adds to it, and anchoredPosition places the
// pivot relative to the anchors' reference point. Offsets and sizes are in canvas units,
// scaled to pixels by the enclosing canvas. Rotation and scale of the Transform are ignored.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace vm {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Stretches over the whole parent rect.
  void fillParent();
  // Fixed size, anchored at one point of the parent (fractions) with the same pivot.
  void place(Vec2 anchor, Vec2 position, Vec2 size);

  // Where the widget lies on the screen, in px. The root of a canvas covers the screen; a
  // widget outside any canvas is laid out against the screen at the reference scale.
  Rect screenRect() const;
  // The nearest RectTransform above this one, or null.
  RectTransform* parentRect() const;
  // The canvas this widget is drawn on (the outermost one above it), or null.
  Canvas* canvas() const;

  // Child rect inside `parent` at `scale` px per canvas unit.
  Rect layout(const Rect& parent, float scale) const;
};

namespace ui {
// Centre of the widget in screen px.
Vec2 screenPointOf(const RectTransform& rt);
}  // namespace ui

}  // namespace vm
