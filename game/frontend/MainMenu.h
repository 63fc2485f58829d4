#pragma once

namespace game {

// The main menu. For now it holds only the game-wide sound switch that the in-game audio
// components read and the mute buttons write.
class MainMenu {
 public:
  static inline bool isSound = true;  // sound is wanted

  static void resetStatics() { isSound = true; }
};

}  // namespace game
