/*
 * Clears the pause flag in awake(); start() then passes the flag and kLevel to applyStartVolume().
 */
#include "game/audio/AudioManager.h"

#include "game/audio/StartVolume.h"

namespace game {

namespace {
constexpr float kLevel = 1.0f;  // music sounds
}

void AudioManager::awake() {
  isPause = false;
}

void AudioManager::start() {
  applyStartVolume(soundSources, kLevel, isPause);
}

}  // namespace game
