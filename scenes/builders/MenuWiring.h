#pragma once
// The main menu's components on their scene fields, and its buttons bound to them.
#include "engine/scene/World.h"

namespace scenes {

void wireMenu(vm::World& world);

}  // namespace scenes
