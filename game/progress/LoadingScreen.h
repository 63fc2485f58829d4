#pragma once

namespace game {

// The level and mode selection. So far it holds the mode flags the whole game reads and the
// unlock flags that level completion sets; they keep their values across scene loads.
class LoadingScreen {
 public:
  static inline bool isFreeMode = false;   // Free Mode chosen
  static inline bool isTimerMode = false;  // Timer Mode chosen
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
