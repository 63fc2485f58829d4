#include "app/desktop/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

namespace app {

bool writeScreenshot(const std::string& path, int width, int height, std::string& why) {
  const size_t row = size_t(width) * 3;
  std::vector<unsigned char> px(row * size_t(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  // GL rows run bottom up, PNG rows top down.
  std::vector<unsigned char> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    unsigned char* a = px.data() + size_t(y) * row;
    unsigned char* b = px.data() + size_t(height - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // The game's flat-shaded pictures deflate smaller unfiltered than with the writer's per-row
  // choice of filter, which also filters every row five times: about 2.5 times the work.
  stbi_write_force_png_filter = 0;
  if (!stbi_write_png(path.c_str(), width, height, 3, px.data(), int(row))) {
    why = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

}  // namespace app
