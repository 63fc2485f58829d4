#pragma once
// The main menu's shared statics (MainMenu derives from MainMenuFlags): the audio components,
// the level scenes' reset and the buttons that return home include this header only.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct MainMenuFlagValues {
  bool isSound = true;    // the unmute buttons, the scene reset, a launch; the mute buttons
  bool isSplash = false;  // the play button and every button home; (never cleared)
};

struct MainMenuFlags {
  static inline MainMenuFlagValues mainMenuFlags{};
  static inline bool& isSound = mainMenuFlags.isSound;    // sound is wanted
  static inline bool& isSplash = mainMenuFlags.isSplash;  // the splash has been shown

  static void resetStatics() { mainMenuFlags = {}; }
};

}  // namespace game
