#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/audio/StationSoundFlags.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the station sounds of a scene to their level, or silence when sound is off, at start.
class AudioManagerSt : public vm::Behaviour, public StationSoundFlags {
 public:
  std::vector<vm::AudioSource*> soundSources;

  void awake() override;
  void start() override;

  static void resetStatics() { resetStationSoundFlags(); }
};

}  // namespace game
