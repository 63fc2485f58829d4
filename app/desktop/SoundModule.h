#pragma once
// Loads the sound output's module (see app/sound/SoundOutput.h), which sits beside the window's
// own module.
#include <filesystem>
#include <memory>

#include "app/sound/SoundOutput.h"

namespace app {

inline constexpr const char* kSoundModule = "libveldmark_sound.so";

// The sound output on `engine`, clips read from <assetsDir>/sounds; null, with one log line,
// when the module cannot be loaded: the game then plays on silent.
std::unique_ptr<SoundOutput> openSoundModule(vm::Engine& engine,
                                             const std::filesystem::path& assetsDir);

}  // namespace app
