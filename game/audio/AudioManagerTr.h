#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/audio/PauseFlag.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the train sounds of a scene to their level, or silence when sound is off, at start.
// isPause: never raised; the creation clears it.
class AudioManagerTr : public vm::Behaviour, public PauseFlag<AudioManagerTr> {
 public:
  std::vector<vm::AudioSource*> soundSources;

  void awake() override;
  void start() override;

  static void resetStatics() { resetPauseFlag(); }
};

}  // namespace game
