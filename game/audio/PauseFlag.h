#pragma once
// The pause flag of each start-volume manager (AudioManager, AudioManagerSt, AudioManagerTr each
// derive from PauseFlag<itself>, so each has its own); who sets and clears it is written at
// each manager.

namespace game {

template <class Owner>
struct PauseFlag {
  struct Values {
    bool isPause = false;
  };
  static inline Values pauseFlag{};
  static inline bool& isPause = pauseFlag.isPause;  // the game is paused: sources start muted

  static void resetPauseFlag() { pauseFlag = {}; }
};

}  // namespace game
