/*
 * Lowers the shared pause flag in awake(), and start() applies 0.2, a fifth of the music's level.
 */
#include "game/audio/AudioManagerSt.h"

#include "game/audio/StartVolume.h"

namespace game {

namespace {
constexpr float kLevel = 0.2f;  // station sounds
}

void AudioManagerSt::awake() {
  isPause = false;
}

void AudioManagerSt::start() {
  applyStartVolume(soundSources, kLevel, isPause);
}

}  // namespace game
