#pragma once

namespace game {

// The mode the whole game reads, and the unlock marks that level completion leaves. They keep
// their values across scene loads.
struct LoadingScreenFlags {
  // Set by the mode buttons (and --mode); cleared by the main menu's play button.
  static inline bool isFreeMode = false;
  static inline bool isTimerMode = false;
  // Set by level completion in Timer Mode; nothing reads them (the buttons follow the keys).
  static inline bool Level2Unlocked = false;
  static inline bool Level3Unlocked = false;
  static inline bool Level4Unlocked = false;

  static void resetStatics() {
    isFreeMode = false;
    isTimerMode = false;
    Level2Unlocked = false;
    Level3Unlocked = false;
    Level4Unlocked = false;
  }
};

}  // namespace game
