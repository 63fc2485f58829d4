#pragma once
// The score display of a level scene: ScoreManager on its holder, over the HUD's total, the
// score-change panel with its two positions and labels, and the licence card with its two.
#include "engine/scene/World.h"

namespace scenes {

void wireScore(vm::World& world);

}  // namespace scenes
