#pragma once
// The selection scene's LoadingScreen on its scene fields, and its buttons bound to it.
#include "engine/scene/World.h"

namespace scenes {

void wireSelect(vm::World& world);

}  // namespace scenes
