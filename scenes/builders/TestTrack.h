#pragma once
#include "engine/scene/World.h"

namespace scenes {

// A closed loop of about 3 km with no volume on it, the train rig and the driving HUD: the
// train can run as long as a test needs.
void buildTestTrack(vm::World& world);

}  // namespace scenes
