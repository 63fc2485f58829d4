/*
 * A null panel, or one already in the wanted state, is neither touched nor announced again.
 */
#include "game/PanelShow.h"

#include "engine/scene/GameObject.h"
#include "game/RunEvents.h"

namespace game {

void showPanel(vm::GameObject* panel, bool shown) {
  if (!panel || panel->activeSelf() == shown) return;
  panel->setActive(shown);
  announce(RunEvent::Panel, shown ? 1 : 0, panel->name());
}

}  // namespace game
