#pragma once
// Reading the window's screenshots back: pixels in engine screen coordinates (origin bottom
// left), colours compared by their summed channel distance.
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "support/Command.h"

namespace window_test {

inline vmtest::CommandRun shell(const std::string& cmd) {
  return vmtest::runCommand(cmd + " 2>&1");
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  int distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

inline Rgb rgbOf(vm::Color c) {
  return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
}

struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> px;
  // (x, y) in engine screen px: origin bottom left.
  Rgb at(float x, float y) const {
    const int ix = std::clamp(int(x), 0, width - 1);
    const int iy = std::clamp(height - 1 - int(y), 0, height - 1);
    const unsigned char* p = &px[(size_t(iy) * size_t(width) + size_t(ix)) * 3];
    return {p[0], p[1], p[2]};
  }
  // The share of the rect's pixels (every other one) within `tolerance` of `c`.
  float share(vm::Rect r, Rgb c, int tolerance = 60) const {
    int near = 0, n = 0;
    for (int y = int(r.y); y < int(r.yMax()); y += 2)
      for (int x = int(r.x); x < int(r.xMax()); x += 2, ++n)
        near += at(float(x), float(y)).distance(c) <= tolerance;
    return n ? float(near) / float(n) : 0;
  }
  // Pixels of the rect brighter than light grey: the strokes of text drawn there.
  int bright(vm::Rect r) const {
    int n = 0;
    for (int y = int(r.y); y < int(r.yMax()); ++y)
      for (int x = int(r.x); x < int(r.xMax()); ++x) {
        const Rgb c = at(float(x), float(y));
        n += c.r + c.g + c.b > 600;
      }
    return n;
  }
};

inline Png readPng(const std::filesystem::path& file) {
  Png png;
  int n = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &png.width, &png.height, &n, 3);
  if (!data) return png;
  png.px.assign(data, data + size_t(png.width) * size_t(png.height) * 3);
  stbi_image_free(data);
  return png;
}

}  // namespace window_test
