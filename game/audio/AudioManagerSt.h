#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the station sounds of a scene to their level, or silence when sound is off, at start.
class AudioManagerSt : public vm::Behaviour {
 public:
  std::vector<vm::AudioSource*> soundSources;
  static inline bool isPause = false;  // never raised; kept beside the music manager's

  void awake() override;
  void start() override;

  static void resetStatics() { isPause = false; }
};

}  // namespace game
