#pragma once

namespace game {

// The main menu's statics, read by the audio components and the buttons that return home.
struct MainMenuFlags {
  // Set by the menu's and the announcer's sound buttons; set again by the driving scenes' reset.
  static inline bool isSound = true;
  // Set by the play button and every button that returns home; never cleared in a process.
  static inline bool isSplash = false;

  static void resetStatics() {
    isSound = true;
    isSplash = false;
  }
};

}  // namespace game
