#pragma once
// Trigger names of the cut-scene train's graph; the figures' names are
// game/station/AnimationNames.h.
#include "game/GameConstants.h"

namespace scenes::anim {

inline constexpr const char* kMoveRight = game::constants::kMoveRight;
inline constexpr const char* kMoveLeft = game::constants::kMoveLeft;

}  // namespace scenes::anim
