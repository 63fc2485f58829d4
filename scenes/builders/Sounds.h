#pragma once
// The sound sources of a scene: one object per source under the root "Sounds", named after
// the field it fills, its clip of the same name.
#include <span>

#include "engine/scene/World.h"
#include "scenes/builders/SoundClips.h"

namespace vm {
class AudioSource;
}

namespace scenes {

vm::GameObject& buildSounds(vm::World& world, std::span<const SoundClipEntry> clips);

// The source on the child of the scene's "Sounds" root called `name`, or null.
vm::AudioSource* soundSource(const vm::World& world, std::string_view name);

}  // namespace scenes
