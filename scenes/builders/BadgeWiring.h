#pragma once
// The badge board's Achievements on its holder, over the board's labels and buttons. On the
// menu the close button brings the badge button back; after the last level it goes home.
#include "engine/scene/World.h"

namespace game {
class Achievements;
}

namespace scenes {

enum class BadgeBoardAt { Menu, LastLevel };

game::Achievements* wireBadgeBoard(vm::World& world, BadgeBoardAt where);

}  // namespace scenes
