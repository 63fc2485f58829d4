#pragma once
// Trigger names of the cut-scene train's graph; the figures' names are
// game/station/AnimationNames.h.
namespace scenes::anim {

inline constexpr const char* kMoveRight = "MoveRight";
inline constexpr const char* kMoveLeft = "MoveLeft";

}  // namespace scenes::anim
