#pragma once
// The driving scene's pause buttons' shared static (Buttons derives from ButtonsFlags), for the
// opening show to clear.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct ButtonsFlagValues {
  bool isCamCountAnim = true;  // Buttons' creation; the opening show at its hand-over
};

struct ButtonsFlags {
  static inline ButtonsFlagValues buttonsFlags{};
  // The opening show runs: the back key neither pauses nor resumes.
  static inline bool& isCamCountAnim = buttonsFlags.isCamCountAnim;

  static void resetStatics() { buttonsFlags = {}; }
};

}  // namespace game
