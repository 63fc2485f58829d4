#pragma once
// Birds over the start of a line: a flock gliding along a curve of markers (Follower, with the
// curve's authoring aid SplineCurve beside it) and a gull darting along the same markers
// (CatMullCurve), seen in the opening show and on the first leg.
#include "engine/scene/World.h"
#include "scenes/lines/Line.h"

namespace scenes {

void buildBirds(vm::World& world, const lines::Line& line);

namespace birds {
inline constexpr const char* kPath = "BirdPath";
inline constexpr const char* kPointPrefix = "BirdPoint";
inline constexpr const char* kFlock = "BirdFlock";
inline constexpr const char* kGull = "Gull";
inline constexpr float kFlockSpeed = 0.12f;  // spans a second: about 4 m/s
}  // namespace birds

}  // namespace scenes
