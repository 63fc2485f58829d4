#pragma once
// Purely visual: the permanent way along the markers and the ground beside the line. No
// volumes, no behaviours, no draws from the game's random generator.
#include <vector>

#include "engine/scene/World.h"
#include "scenes/builders/TrackMarkers.h"

namespace scenes {

// The tunnel around an underground track: walls either side, a roof over them.
inline constexpr float kTunnelHalfWidth = 6;  // track centre to the middle of a wall
inline constexpr float kTunnelWall = 0.5f;    // thickness of walls and roof
inline constexpr float kTunnelHeight = 6.5f;  // rail level to the middle of the roof
// Walls stand from just under rail level up to the roof's middle.
inline constexpr float kTunnelWallHeight = kTunnelHeight + 0.1f;
inline constexpr float kTunnelWallCentre = (kTunnelHeight - 0.1f) / 2;

// Where an underground station's hall stands beside the track: the tunnel leaves out its wall
// on that side and its roof, which the hall's own replace.
struct TunnelOpening {
  vm::Vec3 centre;   // on the track, mid-platform
  float halfLength;  // along the track
  float side;        // +1: right of the direction of travel, -1: left
};

void addTrackScenery(vm::World& world, const std::vector<TrackPoint>& points,
                     const std::vector<TunnelOpening>& openings = {});
// The permanent way alone (no ground, no line side), for a siding off the main track.
void addSidingScenery(vm::World& world, const char* name, const std::vector<TrackPoint>& points);

}  // namespace scenes
