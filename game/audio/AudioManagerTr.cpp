/*
 * awake() lowers this manager's own flag, so AudioManager's pause flag has no part in start()
 * here.
 */
#include "game/audio/AudioManagerTr.h"

#include "game/audio/StartVolume.h"

namespace game {

namespace {
constexpr float kLevel = 0.4f;  // train sounds
}

void AudioManagerTr::awake() {
  isPause = false;
}

void AudioManagerTr::start() {
  applyStartVolume(soundSources, kLevel, isPause);
}

}  // namespace game
