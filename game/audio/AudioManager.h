#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/audio/MusicFlags.h"

namespace vm {
class AudioSource;
}

namespace game {

// Sets the music of a scene to full volume, or silence when sound is off, once at start.
class AudioManager : public vm::Behaviour, public MusicFlags {
 public:
  std::vector<vm::AudioSource*> soundSources;

  void awake() override;
  void start() override;

  static void resetStatics() { resetMusicFlags(); }
};

}  // namespace game
