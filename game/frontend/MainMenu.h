#pragma once

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct MainMenuFlagValues {
  bool isSound = true;    // the unmute buttons, the scene reset; the mute buttons
  bool isSplash = false;  // the home button HPlayBtn; (never cleared)
};

// The main menu. For now it holds only the game-wide sound switch that the in-game audio
// components read and the mute buttons write, and the splash request of the home button.
class MainMenu {
 public:
  static inline MainMenuFlagValues mainMenuFlags{};
  static inline bool& isSound = mainMenuFlags.isSound;    // sound is wanted
  static inline bool& isSplash = mainMenuFlags.isSplash;  // the menu opens with its splash

  static void resetStatics() { mainMenuFlags = {}; }
};

}  // namespace game
