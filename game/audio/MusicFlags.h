#pragma once
// AudioManager's shared statics (AudioManager derives from MusicFlags); components that only read
// or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct MusicFlagValues {
  bool isPause = false;  // pause; resume
};

struct MusicFlags {
  static inline MusicFlagValues musicFlags{};
  static inline bool& isPause = musicFlags.isPause;  // the game is paused: sources start muted

  static void resetMusicFlags() { musicFlags = {}; }
};

}  // namespace game
