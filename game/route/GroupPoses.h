#pragma once
// The fixed local poses the route controller gives passenger groups: the underground boarders
// at a station reset, and the alighting group on entering and leaving the tunnel. The scene
// builders place each group's parent so that these land where the group belongs.
#include "engine/math/Math.h"

namespace game::route {

struct LocalPose {
  vm::Vec3 position;
  vm::Vec3 euler;  // degrees
};

inline constexpr LocalPose kUnderBoardersHome{{-3.16f, 0.711f, 8.139f}, {0, 178, 0}};
inline constexpr LocalPose kAlightersInTunnel{{0.45f, -2, -5.5f}, {0, 220, 0}};
inline constexpr LocalPose kAlightersInOpenAir{{1.474f, -1.99f, -5.357f}, {0, 53.78f, 0}};

}  // namespace game::route
