#pragma once

namespace game {

struct ButtonsFlags {
  // The opening show runs: set when the driving scene's Buttons is created, cleared by the show
  // at its hand-over. Meanwhile the back key neither pauses nor resumes.
  static inline bool isCamCountAnim = true;

  static void resetStatics() { isCamCountAnim = true; }
};

}  // namespace game
