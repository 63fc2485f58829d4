/*
 * Shows and hides the licence card's hole objects; offence n is slot n - 1, and null slots are
 * passed over.
 */
#include "game/progress/LicenceHoles.h"

#include "engine/scene/GameObject.h"

namespace game {

void LicenceHoles::punch(int burn) const {
  if (burn < 1 || burn > kHoles) return;
  if (vm::GameObject* hole = holes[static_cast<std::size_t>(burn - 1)]) hole->setActive(true);
}

void LicenceHoles::clear() const {
  for (vm::GameObject* hole : holes)
    if (hole) hole->setActive(false);
}

}  // namespace game
