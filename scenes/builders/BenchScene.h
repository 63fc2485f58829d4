#pragma once
#include "engine/scene/World.h"

namespace scenes {

// The test track dressed up to a full scene's size, for measuring a frame: 2,000 objects,
// 500 behaviours, 1,000 trigger volumes along and beside the line, and the moving rig.
void buildBenchScene(vm::World& world);

inline constexpr int kBenchObjects = 2000;
inline constexpr int kBenchBehaviours = 500;
inline constexpr int kBenchVolumes = 1000;

}  // namespace scenes
