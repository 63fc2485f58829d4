#pragma once
// Purely visual: the permanent way along the markers and the ground beside the line. No
// volumes, no behaviours, no draws from the game's random generator.
#include <vector>

#include "engine/scene/World.h"
#include "scenes/builders/TrackMarkers.h"

namespace scenes {

void addTrackScenery(vm::World& world, const std::vector<TrackPoint>& points);

}  // namespace scenes
