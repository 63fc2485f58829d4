#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the music of a scene to full volume, or silence when sound is off, once at start.
class AudioManager : public vm::Behaviour {
 public:
  std::vector<vm::AudioSource*> soundSources;
  static inline bool isPause = false;  // the game is paused: sources start muted

  void awake() override;
  void start() override;

  static void resetStatics() { isPause = false; }
};

}  // namespace game
