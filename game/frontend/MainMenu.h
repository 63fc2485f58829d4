#pragma once

namespace game {

// The main menu. For now it holds only the game-wide sound switch that the in-game audio
// components read and the mute buttons write, and the splash request of the home button.
class MainMenu {
 public:
  static inline bool isSound = true;    // sound is wanted
  static inline bool isSplash = false;  // the menu opens with its splash (set by the home button)

  static void resetStatics() {
    isSound = true;
    isSplash = false;
  }
};

}  // namespace game
