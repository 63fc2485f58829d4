#pragma once
// The level scene's front-end components: pause and the panels' navigation (Buttons), the
// tools tray (EnableDisable) with the frame counter (FPS), the blinking over-speed line, the
// touch flash, and the badge board after the last level.
#include "engine/scene/World.h"

namespace scenes {

// Builds the tools tray on the HUD canvas (hidden, its show button up).
void buildToolsTray(vm::World& world, vm::GameObject& canvas);

void wireLevelFrontend(vm::World& world, int level);

}  // namespace scenes
