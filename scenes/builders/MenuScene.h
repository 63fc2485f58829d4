#pragma once
// The main menu (build index 0) and its registration with the selection scene (index 1).
#include "engine/scene/World.h"

namespace scenes {

// The splash, the menu proper (hidden until the splash has run), the settings bar, the info,
// about, driver-name and badge panels, and the quit confirmation.
void buildMenuScene(vm::World& world);
// The same widgets without the menu's component (for tests of the layout alone).
void buildMenuLayout(vm::World& world);

// Registers "menu" at build index 0 and "select" at build index 1.
void registerMenuScenes();

}  // namespace scenes
