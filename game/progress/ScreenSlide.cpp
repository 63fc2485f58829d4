#include "game/progress/ScreenSlide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game::slide {

namespace {

// Screen px per canvas unit of `rt`'s offset, measured through its own layout so that it holds
// on any canvas, or outside one.
vm::Vec2 pxPerUnit(vm::RectTransform& rt) {
  const vm::Vec2 before = vm::ui::screenPointOf(rt);
  rt.anchoredPosition += vm::Vec2{1, 1};
  const vm::Vec2 after = vm::ui::screenPointOf(rt);
  rt.anchoredPosition -= vm::Vec2{1, 1};
  return after - before;
}

}  // namespace

vm::Vec3 positionOf(vm::GameObject& obj) {
  if (auto* rt = obj.getComponent<vm::RectTransform>()) {
    const vm::Vec2 c = vm::ui::screenPointOf(*rt);
    return {c.x, c.y, 0};
  }
  return obj.transform().position();
}

void toward(vm::GameObject& obj, vm::GameObject& target, float fraction) {
  const float f = vm::math::clamp01(fraction);
  auto* rt = obj.getComponent<vm::RectTransform>();
  auto* targetRt = target.getComponent<vm::RectTransform>();
  if (rt && targetRt) {
    const vm::Vec2 from = vm::ui::screenPointOf(*rt);
    const vm::Vec2 to = vm::ui::screenPointOf(*targetRt);
    const vm::Vec2 scale = pxPerUnit(*rt);
    if (scale.x == 0 || scale.y == 0) return;
    rt->anchoredPosition += (to - from) * f / scale;
    return;
  }
  obj.transform().setPosition(
      vm::math::lerp(obj.transform().position(), target.transform().position(), f));
}

}  // namespace game::slide
