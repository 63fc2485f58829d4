#pragma once
// Track markers: the points the train's spline runs through, under one root, named so that
// they sort in path order.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace scenes {

// Track speed is honest: at full throttle (one path second per second) the rig covers
// 27.78 m, i.e. 100 km/h.
inline constexpr float kMetresPerPathSecond = 100.0f / 3.6f;

struct TrackPoint {
  vm::Vec3 position;
  vm::Vec3 forward;  // direction of travel
};

// A closed stadium loop (two straights joined by half circles), sampled every `spacing` metres.
std::vector<TrackPoint> stadiumLoop(float straight, float radius, float spacing);
float loopLength(const std::vector<TrackPoint>& points);  // closed: last point back to the first

// One marker per point under a new root, facing along the track, named prefix + zero-padded
// index ("P000", "P001", ...).
vm::GameObject& buildMarkers(vm::World& world, const std::string& rootName,
                             const std::vector<TrackPoint>& points, const std::string& prefix);

}  // namespace scenes
