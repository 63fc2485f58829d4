#pragma once
// The decoded clips of a sounds folder, by clip name, loaded on first use.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

struct Mix_Chunk;

namespace app {

class SoundBank {
 public:
  explicit SoundBank(std::filesystem::path dir) : dir_(std::move(dir)) {}
  ~SoundBank();  // frees every chunk: before the mixer closes
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // The samples of clip `name` (<dir>/<name>.ogg), in the mixer's format. Null when the file is
  // missing or unreadable, or the name is not a plain clip name; that is logged the first time
  // only, and the name stays silent.
  Mix_Chunk* get(const std::string& name);

  // Clip names are plain words (letters, digits, '_', '-'), so that no name reaches outside the
  // folder.
  static bool isClipName(std::string_view name);

 private:
  std::filesystem::path dir_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: failed once, stays silent
};

}  // namespace app
