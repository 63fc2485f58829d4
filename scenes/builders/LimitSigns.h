#pragma once
// What the driver sees of the speed limits by the track: a round limit sign on a post some way
// before every zone starts (and before each station's 5 km/h approach), and a speed camera on a
// mast where each 30 zone ends.
#include "engine/scene/World.h"
#include "scenes/lines/Line.h"

namespace scenes {

// Metres before a zone's start volume that its sign stands.
inline constexpr float kLimitSignLead = 40;

void buildLimitSigns(vm::World& world, const lines::Line& line);

}  // namespace scenes
