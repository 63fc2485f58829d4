#pragma once
// AudioManagerSt's shared statics (AudioManagerSt derives from StationSoundFlags); components that
// only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct StationSoundFlagValues {
  bool isPause = false;  // nobody; the scene-level reset
};

struct StationSoundFlags {
  static inline StationSoundFlagValues stationSoundFlags{};
  // never raised; kept beside the music manager's
  static inline bool& isPause = stationSoundFlags.isPause;

  static void resetStationSoundFlags() { stationSoundFlags = {}; }
};

}  // namespace game
