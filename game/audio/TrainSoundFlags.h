#pragma once
// AudioManagerTr's shared statics (AudioManagerTr derives from TrainSoundFlags); components that
// only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct TrainSoundFlagValues {
  bool isPause = false;  // nobody; the scene-level reset
};

struct TrainSoundFlags {
  static inline TrainSoundFlagValues trainSoundFlags{};
  // never raised; kept beside the music manager's
  static inline bool& isPause = trainSoundFlags.isPause;

  static void resetTrainSoundFlags() { trainSoundFlags = {}; }
};

}  // namespace game
