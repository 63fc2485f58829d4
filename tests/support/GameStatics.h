#pragma once
// Every static the game's components keep, back to its start, so that one test's run leaves
// nothing behind for the next: the game's own list.
#include "game/RunState.h"

namespace vmtest {

inline void resetGameStatics() {
  game::resetRunState();
}

}  // namespace vmtest
