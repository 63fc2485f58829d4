/*
 * Computes where a widget lies on screen. The rectangle is not stored: each request walks up to
 * the root canvas, or to the bare screen if there is none, and lays out each level inside its
 * parent on the way back. The scale found at the top applies to the whole chain.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace vm {

namespace {

struct Frame {
  Rect rect;
  float scale;
};

Frame screenFrame(const GameObject& obj) {
  const UiSystem* ui = UiSystem::of(obj);
  const float w = ui ? static_cast<float>(ui->screenWidth()) : 1280.0f;
  const float h = ui ? static_cast<float>(ui->screenHeight()) : 720.0f;
  return {{0, 0, w, h}, std::min(w / 1280.0f, h / 720.0f)};
}

// The rect and scale of `rt` itself.
Frame frameOf(const RectTransform& rt) {
  // A root canvas covers the screen whatever its own anchors say, and ends the recursion. A nested
  // canvas is laid out like any other widget.
  if (const Canvas* c = rt.getComponent<Canvas>(); c && c->isRootCanvas())
    return {c->screenRect(), c->scaleFactor()};
  const RectTransform* parent = rt.parentRect();
  const Frame pf = parent ? frameOf(*parent) : screenFrame(rt.gameObject());
  return {rt.layout(pf.rect, pf.scale), pf.scale};
}

}  // namespace

void RectTransform::fillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  // With anchor {1, 1} and position {-10, -10}, the widget's top-right corner sits 10 units inside
  // its parent's.
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

Rect RectTransform::layout(const Rect& parent, float scale) const {
  // In double, so that the helpers that invert the layout see the same numbers each time.
  const double ax0 = parent.x + double(anchorMin.x) * parent.width;
  const double ax1 = parent.x + double(anchorMax.x) * parent.width;
  const double ay0 = parent.y + double(anchorMin.y) * parent.height;
  const double ay1 = parent.y + double(anchorMax.y) * parent.height;
  // Anchors span a part of the parent, in pixels; sizeDelta and anchoredPosition are canvas units,
  // hence the scale. In a 1000 px wide parent at scale 2, with anchors and pivot at 0.5, size 100
  // and position 10, w is 200, px is 520 and the left edge is 420.
  const double w = (ax1 - ax0) + double(sizeDelta.x) * scale;
  const double h = (ay1 - ay0) + double(sizeDelta.y) * scale;
  const double px = ax0 + (ax1 - ax0) * pivot.x + double(anchoredPosition.x) * scale;
  const double py = ay0 + (ay1 - ay0) * pivot.y + double(anchoredPosition.y) * scale;
  return {static_cast<float>(px - pivot.x * w), static_cast<float>(py - pivot.y * h),
          static_cast<float>(w), static_cast<float>(h)};
}

Rect RectTransform::screenRect() const {
  return frameOf(*this).rect;
}

RectTransform* RectTransform::parentRect() const {
  // Ancestors without a RectTransform are skipped.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* rt = t->gameObject().getComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>()) found = c;
  return found;
}

Vec2 ui::screenPointOf(const RectTransform& rt) {
  return rt.screenRect().center();
}

}  // namespace vm
