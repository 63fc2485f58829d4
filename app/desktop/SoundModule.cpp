#include "app/desktop/SoundModule.h"

#include <dlfcn.h>

#include <string>

#include "engine/platform/Log.h"

namespace app {

std::unique_ptr<SoundOutput> openSoundModule(vm::Engine& engine,
                                             const std::filesystem::path& assetsDir) {
  // Beside the module this code is in (or the program, when it is linked in).
  Dl_info self{};
  std::filesystem::path module = kSoundModule;
  if (dladdr(reinterpret_cast<void*>(&openSoundModule), &self) && self.dli_fname)
    module = std::filesystem::path(self.dli_fname).parent_path() / kSoundModule;
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    vm::Debug::log(std::string("no sound (") + dlerror() + "): the game plays on silent");
    return nullptr;
  }
  // Left loaded: the sound server's libraries tear down at exit.
  using Open = SoundOutput* (*)(vm::Engine*, const char*);
  auto open = reinterpret_cast<Open>(dlsym(handle, "veldmark_open_sound"));
  if (!open) {
    vm::Debug::log("no sound (" + module.string() +
                   " is not the sound output): the game plays on silent");
    return nullptr;
  }
  return std::unique_ptr<SoundOutput>(open(&engine, assetsDir.c_str()));
}

}  // namespace app
