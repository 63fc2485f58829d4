/*
 * Compares padlock and button every frame but calls setActive() only when they disagree; if either
 * is missing, nothing happens.
 */
#include "game/frontend/LockMark.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void LockMark::update() {
  const auto* button = gameObject().getComponent<vm::Button>();
  if (lock && button && lock->activeSelf() == button->interactable)
    lock->setActive(!button->interactable);
}

}  // namespace game
