#pragma once
// The scenes by build index.
#include <array>

namespace game::scene_index {

inline constexpr int kMenu = 0;
inline constexpr int kSelect = 1;
inline constexpr std::array<int, 4> kLevels = {2, 3, 4, 5};  // L1 .. L4

void load(int buildIndex);  // at the end of the current frame

}  // namespace game::scene_index
