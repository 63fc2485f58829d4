#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/audio/TrainSoundFlags.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the train sounds of a scene to their level, or silence when sound is off, at start.
class AudioManagerTr : public vm::Behaviour, public TrainSoundFlags {
 public:
  std::vector<vm::AudioSource*> soundSources;

  void awake() override;
  void start() override;

  static void resetStatics() { resetTrainSoundFlags(); }
};

}  // namespace game
