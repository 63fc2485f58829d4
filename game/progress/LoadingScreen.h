#pragma once

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct LoadingScreenFlagValues {
  bool isFreeMode = false;      // the mode choice; the other mode's choice
  bool isTimerMode = false;     // the mode choice; the other mode's choice
  bool Level2Unlocked = false;  // level completion; (never cleared)
  bool Level3Unlocked = false;  // level completion; (never cleared)
  bool Level4Unlocked = false;  // level completion; (never cleared)
};

// The level and mode selection. So far it holds the mode flags the whole game reads and the
// unlock flags that level completion sets; they keep their values across scene loads.
class LoadingScreen {
 public:
  static inline LoadingScreenFlagValues loadingScreenFlags{};
  static inline bool& isFreeMode = loadingScreenFlags.isFreeMode;    // Free Mode chosen
  static inline bool& isTimerMode = loadingScreenFlags.isTimerMode;  // Timer Mode chosen
  static inline bool& Level2Unlocked = loadingScreenFlags.Level2Unlocked;
  static inline bool& Level3Unlocked = loadingScreenFlags.Level3Unlocked;
  static inline bool& Level4Unlocked = loadingScreenFlags.Level4Unlocked;

  static void resetStatics() { loadingScreenFlags = {}; }
};

}  // namespace game
