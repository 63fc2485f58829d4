/*
 * Decides whether a control may react and which tint it shows, and drops its press and focus
 * through UiSystem::forget when it is detached or goes inactive.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vm {

bool Selectable::isInteractable() const {
  if (!interactable) return false;
  const UiSystem* ui = uiSystem();
  for (const Transform* t = &transform(); t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject().components()) {
      if (c->isDestroyed()) continue;
      // With a UiSystem the type test comes from its per-type cache; without one it costs a cast
      // per component.
      if (ui ? !ui->isCanvasGroup(*c) : !dynamic_cast<const CanvasGroup*>(c.get())) continue;
      const auto* g = static_cast<const CanvasGroup*>(c.get());
      if (!g->interactable) return false;
      stop = stop || g->ignoreParentGroups;
    }
    // Checked after the whole object, so ignoreParentGroups shuts out only groups higher up, not
    // siblings on this object.
    if (stop) break;
  }
  return true;
}

Color Selectable::currentTint() const {
  if (!isInteractable()) return colors.disabled;
  return pressed_ ? colors.pressed : colors.normal;
}

RectTransform* Selectable::rectTransform() const {
  return getComponent<RectTransform>();
}

UiSystem* Selectable::uiSystem() const {
  return UiSystem::of(gameObject());
}

void Selectable::onDetach() {
  if (UiSystem* ui = uiSystem()) ui->forget(*this);
  // Repeated here because without a UiSystem nobody else clears it.
  pressed_ = false;
}

void Selectable::onActiveChanged(bool active) {
  Behaviour::onActiveChanged(active);
  if (!active) {
    if (UiSystem* ui = uiSystem()) ui->forget(*this);
    pressed_ = false;
  }
}

}  // namespace vm
