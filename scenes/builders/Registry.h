#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace scenes {

// Registers every scene with the engine's scene manager (idempotent): "menu" and "select" at
// build indices 0 and 1, the levels "L1" ... "L4" at 2 to 5, and the test scenes by name.
void registerAll();

// The stations of a level scene ("L1" ... "L4") in line order, as its line file names them;
// empty for any other scene or a line that is refused.
std::vector<std::string> levelStationNames(std::string_view sceneName);

// Why the line file of a level scene is refused; empty when it is fine or the scene is no level.
std::string refusedLine(std::string_view sceneName);

}  // namespace scenes
