/*
 * Maps asset names to GL textures, reading a file on the first request for its name and answering
 * from textures_ afterwards. Both get() and sprite() go through load(), which uploads level 0 and
 * keeps a copy of the pixels. From that copy addMips() makes the smaller levels, at once for get()
 * and at the first shrinking draw for sprite(). Uploads and the destructor need the GL context
 * current.
 */
#include "app/desktop/TextureCache.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include "app/desktop/AssetFiles.h"
#include "app/desktop/MipChain.h"

namespace app {

namespace {

// Level 0 only, filtered linearly both ways; a single texel looks the same under any filter,
// and the nearest one costs a software rasteriser far less per pixel.
GLuint upload(int w, int h, const unsigned char* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const bool single = w == 1 && h == 1;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, single ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, single ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return t;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [name, e] : textures_)
    if (e.id) glDeleteTextures(1, &e.id);
  if (white_) glDeleteTextures(1, &white_);
}

void TextureCache::addMips(Entry& e) {
  // Set before the early return, so a missing file or a single texel counts as done and is not
  // tried again on later draws.
  e.mips = true;
  if (!e.id || (e.width == 1 && e.height == 1)) return;
  const std::vector<MipLevel> mips = mipChain(e.width, e.height, e.rgba.data());
  glBindTexture(GL_TEXTURE_2D, e.id);
  // Level 0 is already uploaded, so mips[0] becomes level 1; with two entries the levels run 0 to
  // 2 and the maximum level is 2.
  for (size_t i = 0; i < mips.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, mips[i].width, mips[i].height,
                 0, GL_RGBA, GL_UNSIGNED_BYTE, mips[i].rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mips.size()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  e.rgba = {};
}

TextureCache::Entry& TextureCache::load(const std::string& name, bool withMips) {
  if (auto it = textures_.find(name); it != textures_.end()) {
    if (withMips && !it->second.mips) addMips(it->second);
    return it->second;
  }
  // The entry goes in before the file is read, so a failed load leaves id 0 behind and later
  // requests neither read nor report it again.
  Entry& e = textures_[name];
  std::filesystem::path file = assetsDir() / "textures" / name;
  if (!file.has_extension()) file += ".png";
  int n = 0;
  // The final 4 makes stb_image return RGBA whatever the file holds, which the upload and the size
  // of the copy rely on.
  if (unsigned char* px = stbi_load(file.string().c_str(), &e.width, &e.height, &n, 4)) {
    e.id = upload(e.width, e.height, px);
    e.rgba.assign(px, px + static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4);
    stbi_image_free(px);
  } else {
    reportMissingAsset(file);
  }
  if (withMips) addMips(e);
  return e;
}

unsigned TextureCache::get(const std::string& name) {
  if (name.empty()) return 0;
  return load(name, true).id;
}

unsigned TextureCache::sprite(const std::string& name, float width, float height) {
  if (name.empty()) return 0;
  Entry& e = load(name, false);
  // Shrinking along one axis is enough: a 64x64 texture drawn at 64x32 gets its levels, at 64x64
  // or 128x64 it does not.
  if (!e.mips && (width < static_cast<float>(e.width) || height < static_cast<float>(e.height)))
    addMips(e);
  return e.id;
}

unsigned TextureCache::white() {
  if (!white_) {
    const unsigned char px[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, px);
  }
  return white_;
}

bool TextureCache::hasMips(const std::string& name) const {
  auto it = textures_.find(name);
  return it != textures_.end() && it->second.id && it->second.mips;
}

}  // namespace app
