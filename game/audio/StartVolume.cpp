/*
 * Sets volume and mute separately, so a pause leaves the chosen level on the source, ready for
 * when mute is lifted.
 */
#include "game/audio/StartVolume.h"

#include "engine/audio/AudioSource.h"
#include "game/frontend/MainMenu.h"

namespace game {

void applyStartVolume(std::span<vm::AudioSource* const> sources, float level, bool paused) {
  for (vm::AudioSource* s : sources)
    if (s) s->volume = MainMenu::isSound ? level : 0.0f;
  for (vm::AudioSource* s : sources)
    if (s) s->mute = paused;
}

}  // namespace game
