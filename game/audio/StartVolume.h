#pragma once
#include <span>

namespace vm {
class AudioSource;
}

namespace game {

// The volume a scene's managed sources start at: the manager's level when sound is on, else
// silence; muted while the game is paused. Null entries are skipped.
void applyStartVolume(std::span<vm::AudioSource* const> sources, float level, bool paused);

}  // namespace game
