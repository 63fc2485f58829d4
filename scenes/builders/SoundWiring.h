#pragma once
// The sound side of the scenes: the start-volume managers over a scene's sources (by their
// clip's group), and in a level scene the sound controller on the rig with its sources, the
// horn and the mute buttons.
#include <span>

#include "engine/scene/World.h"
#include "scenes/builders/SoundClips.h"

namespace game {
class SoundController;
}

namespace scenes {

// On the sounds root: AudioManager over the music, AudioManagerSt over the station sounds,
// AudioManagerTr over the train sounds.
void addStartVolumes(vm::GameObject& soundsRoot, std::span<const SoundClipEntry> clips);

// Fills the controller from the scene's "Sounds" and binds the horn and the mute buttons; the
// train ambience starts with the scene and comes back (tramb) at the door-close press.
void wireLevelSounds(vm::World& world, game::SoundController& sounds);

}  // namespace scenes
