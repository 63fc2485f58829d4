#pragma once
// Textures by asset name (materials' main textures and sprites), loaded from
// <assets>/textures/<name>.png on first use. A missing or unreadable file is reported once and
// the name maps to no texture from then on.
#include <string>
#include <unordered_map>

namespace app {

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture of `name`, or 0.
  unsigned get(const std::string& name);
  // A 1x1 white texture, for untextured draws.
  unsigned white();

 private:
  std::unordered_map<std::string, unsigned> textures_;
  unsigned white_ = 0;
};

}  // namespace app
