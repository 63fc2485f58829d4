#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/audio/PauseFlag.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the music of a scene to full volume, or silence when sound is off, once at start.
// isPause: the pause button sets it; resume and the creation clear it.
class AudioManager : public vm::Behaviour, public PauseFlag<AudioManager> {
 public:
  std::vector<vm::AudioSource*> soundSources;

  void awake() override;
  void start() override;

  static void resetStatics() { resetPauseFlag(); }
};

}  // namespace game
