#pragma once
// The static run state of every component, back to its start: the one list of resets that the
// tests, the headless runner and a driving scene's static reset share. A class that gains
// statics adds its resetStatics() here.

namespace game {

void resetRunState();

}  // namespace game
