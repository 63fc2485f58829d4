/*
 * Loads sound clips from a folder on request and keeps them, with chunks_ as the cache. get()
 * checks the name, then the file, then decodes it, and stores the result whether or not that
 * worked. The bank owns the chunks it returns, so callers must not free them or use them after it
 * is gone.
 */
#include "app/sound/SoundBank.h"

#include <SDL_mixer.h>

#include <system_error>

#include "engine/platform/Log.h"

namespace app {

SoundBank::~SoundBank() {
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
}

bool SoundBank::isClipName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  // Neither '.' nor '/' passes, so "../menu" is refused before a path is built from it.
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

Mix_Chunk* SoundBank::get(const std::string& name) {
  // A stored null is returned too, so a clip that failed costs no second file access.
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!isClipName(name)) {
    vm::Debug::log("not a sound clip name: \"" + name + "\"");
  } else {
    const std::filesystem::path path = dir_ / (name + ".ogg");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      vm::Debug::log("missing sound file: " + path.string());
    } else {
      // We close the file ourselves: the mixer does not, for a file it cannot decode.
      SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
      if (file) {
        // The 0 tells the mixer to leave the file open, so it is closed exactly once, on success
        // and on failure.
        chunk = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
      }
      if (!chunk)
        vm::Debug::log("unreadable sound file: " + path.string() + " (" + Mix_GetError() + ")");
    }
  }
  chunks_.emplace(name, chunk);
  return chunk;
}

}  // namespace app
