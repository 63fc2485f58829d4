#pragma once
// The selection's shared statics (LoadingScreen derives from LoadingScreenFlags): the mode the
// whole game reads, and the unlock marks level completion leaves. They outlive scene loads.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct LoadingScreenFlagValues {
  bool isFreeMode = false;      // the mode choice, --mode; the other mode, the menu's play button
  bool isTimerMode = false;     // the mode choice, --mode; the other mode, the menu's play button
  bool Level2Unlocked = false;  // level completion; (never cleared)
  bool Level3Unlocked = false;  // level completion; (never cleared)
  bool Level4Unlocked = false;  // level completion; (never cleared)
};

struct LoadingScreenFlags {
  static inline LoadingScreenFlagValues loadingScreenFlags{};
  static inline bool& isFreeMode = loadingScreenFlags.isFreeMode;    // Free Mode chosen
  static inline bool& isTimerMode = loadingScreenFlags.isTimerMode;  // Timer Mode chosen
  static inline bool& Level2Unlocked = loadingScreenFlags.Level2Unlocked;
  static inline bool& Level3Unlocked = loadingScreenFlags.Level3Unlocked;
  static inline bool& Level4Unlocked = loadingScreenFlags.Level4Unlocked;

  static void resetStatics() { loadingScreenFlags = {}; }
};

}  // namespace game
