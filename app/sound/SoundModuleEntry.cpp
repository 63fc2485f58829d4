// The sound output's way in when it is built as the module the window loads after its first
// frame (see app/sound/SoundOutput.h).
#include <new>

#include "app/sound/SoundOutput.h"
#include "app/sound/SoundPlayer.h"

extern "C" __attribute__((visibility("default"))) app::SoundOutput* app::veldmark_open_sound(
    vm::Engine* engine, const char* assetsDir) {
  try {
    return new app::SoundPlayer(*engine, assetsDir);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
