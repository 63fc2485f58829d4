#pragma once
// The level and mode selection scene (build index 1).
#include "engine/scene/World.h"

namespace scenes {

// The level panel with the four level buttons (levels 2 to 4 locked), the mode panel over it,
// and the loading screen with its progress bar, percentage and tip (hidden).
void buildSelectScene(vm::World& world);
// The same widgets without LoadingScreen (for tests of the layout alone).
void buildSelectLayout(vm::World& world);

}  // namespace scenes
