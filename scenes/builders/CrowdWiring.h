#pragma once
// The crowd of a level scene: the figure-animation chooser, the candidate looks the "Rand"
// holder draws from at every station (clothes for the men and the women, builds for the
// platform walkers, pictures for the posters), and the fixed HUD words.
#include "engine/scene/World.h"

namespace scenes {

void wireCrowd(vm::World& world);

}  // namespace scenes
