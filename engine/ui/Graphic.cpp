/*
 * Finds a graphic's rectangle and decides whether it counts as active; a destroyed graphic does
 * not.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vm {

RectTransform* Graphic::rectTransform() const {
  return getComponent<RectTransform>();
}

bool Graphic::isActiveAndEnabled() const {
  return enabled && !isDestroyed() && gameObject().activeInHierarchy();
}

}  // namespace vm
