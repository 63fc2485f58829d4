#include "app/desktop/TextureCache.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <vector>

#include "app/desktop/AssetFiles.h"
#include "app/desktop/MipChain.h"

namespace app {

namespace {

GLuint upload(int w, int h, const unsigned char* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // A single texel looks the same under any filter, and the nearest one costs a software
  // rasteriser far less per pixel than a blend of mip levels.
  const bool single = w == 1 && h == 1;
  const std::vector<MipLevel> mips = mipChain(w, h, rgba);
  for (size_t i = 0; i < mips.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, mips[i].width, mips[i].height,
                 0, GL_RGBA, GL_UNSIGNED_BYTE, mips[i].rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mips.size()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  single ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, single ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return t;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [name, t] : textures_)
    if (t) glDeleteTextures(1, &t);
  if (white_) glDeleteTextures(1, &white_);
}

unsigned TextureCache::get(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  std::filesystem::path file = assetsDir() / "textures" / name;
  if (!file.has_extension()) file += ".png";
  GLuint t = 0;
  int w = 0, h = 0, n = 0;
  if (unsigned char* px = stbi_load(file.string().c_str(), &w, &h, &n, 4)) {
    t = upload(w, h, px);
    stbi_image_free(px);
  } else {
    reportMissingAsset(file);
  }
  textures_.emplace(name, t);
  return t;
}

unsigned TextureCache::white() {
  if (!white_) {
    const unsigned char px[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, px);
  }
  return white_;
}

}  // namespace app
