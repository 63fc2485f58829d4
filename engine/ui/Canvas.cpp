/*
 * Relates a canvas to the screen and registers it with the UI system while it is attached. Without
 * a UI system, the screen is taken as 1280 x 720.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace vm {

float Canvas::scaleFactor() const {
  const Rect s = screenRect();
  const float rw = referenceResolution.x > 0 ? referenceResolution.x : 1280.0f;
  const float rh = referenceResolution.y > 0 ? referenceResolution.y : 720.0f;
  // The smaller ratio lets the whole reference area fit: 1920 x 1440 against 1280 x 720 gives
  // min(1.5, 2) = 1.5.
  return std::min(s.width / rw, s.height / rh);
}

Rect Canvas::screenRect() const {
  const UiSystem* ui = UiSystem::of(gameObject());
  if (!ui) return {0, 0, 1280, 720};
  return {0, 0, static_cast<float>(ui->screenWidth()), static_cast<float>(ui->screenHeight())};
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas does not find itself.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

void Canvas::onAttach() {
  if (UiSystem* ui = UiSystem::of(gameObject())) ui->addCanvas(*this);
}

void Canvas::onDetach() {
  if (UiSystem* ui = UiSystem::of(gameObject())) ui->removeCanvas(*this);
}

}  // namespace vm
