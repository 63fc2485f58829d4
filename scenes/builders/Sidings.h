#pragma once
// What a driver sees of the switch points and the line's end: a sign before each switch point,
// the siding it leads onto with a buffer stop at its dead end, and a buffer stop where the main
// track ends past the last platform. Purely visual: no volumes, no behaviours.
#include "engine/scene/World.h"
#include "scenes/lines/Line.h"

namespace scenes {

inline constexpr float kSwitchSignAhead = 80;  // metres before the switch point

void addSidings(vm::World& world, const lines::Line& line);

}  // namespace scenes
