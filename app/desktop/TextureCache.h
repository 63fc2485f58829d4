#pragma once
// Textures by asset name (materials' main textures and sprites), loaded from
// <assets>/textures/<name>.png on first use. A missing or unreadable file is reported once and
// the name maps to no texture from then on.
//
// A texture that is never drawn smaller than its own size needs no mip levels: a sprite drawn
// on the canvas at or above its size is magnified, and is filtered the same with or without
// them. Sprites are therefore uploaded without mip levels until a draw shrinks one; textures in
// the world, which distance shrinks, get theirs at once.
#include <string>
#include <unordered_map>
#include <vector>

namespace app {

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL texture of `name` with its mip levels, or 0.
  unsigned get(const std::string& name);
  // The GL texture of `name` for a canvas draw `width` x `height` px on the screen, or 0. Its
  // mip levels are made at the first draw smaller than the texture.
  unsigned sprite(const std::string& name, float width, float height);
  // A 1x1 white texture, for untextured draws.
  unsigned white();

  // Whether `name` has been uploaded with its mip levels (false too when it is not loaded).
  bool hasMips(const std::string& name) const;

 private:
  struct Entry {
    unsigned id = 0;  // 0: missing or unreadable
    int width = 0;
    int height = 0;
    bool mips = false;
    std::vector<unsigned char> rgba;  // kept until the mip levels are made
  };
  Entry& load(const std::string& name, bool withMips);
  static void addMips(Entry& e);

  std::unordered_map<std::string, Entry> textures_;
  unsigned white_ = 0;
};

}  // namespace app
