#pragma once
// A level scene from its loaded line: the track markers, the rig with its train and camera
// poses, the HUD and panels, the sounds, the station models standing at the line's first
// stations, the placeholders, every trigger volume of the line, the danger targets, signal
// lamps, the hidden "PA" objects and the work zone; then every game component of the level
// with its scene fields set and its controls bound.
#include <string>

#include "engine/scene/World.h"
#include "scenes/lines/Line.h"

namespace scenes {

void buildLevelScene(vm::World& world, const lines::Line& line);

// What a level shows when its line was refused: the message on the error panel, and the way
// back to the selection scene (the panel's button, or by itself after a few seconds).
void buildLineErrorScene(vm::World& world, const std::string& message);
inline constexpr float kLineErrorReturnSeconds = 6;

}  // namespace scenes
