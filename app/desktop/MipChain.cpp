/*
 * Builds the smaller levels of an RGBA8 image by halving repeatedly, each level from the one
 * before it. A 5x3 image gives 2x1 and then 1x1.
 */
#include "app/desktop/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace app {

namespace {

MipLevel halve(int w, int h, const unsigned char* src) {
  MipLevel out;
  out.width = std::max(1, w / 2);
  out.height = std::max(1, h / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  // Clamping matters when a side is 1: the second sample falls on the first again, so a 1-wide
  // image averages vertically only.
  auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(
        src[(static_cast<size_t>(std::min(y, h - 1)) * static_cast<size_t>(w) +
             static_cast<size_t>(std::min(x, w - 1))) *
                4 +
            static_cast<size_t>(c)]);
  };
  unsigned char* dst = out.rgba.data();
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        const int sx = 2 * x, sy = 2 * y;
        // Adding 2 before dividing by 4 rounds to nearest: a sum of 6 gives 2, not 1.
        const unsigned sum =
            at(sx, sy, c) + at(sx + 1, sy, c) + at(sx, sy + 1, c) + at(sx + 1, sy + 1, c);
        *dst++ = static_cast<unsigned char>((sum + 2) / 4);
      }
  return out;
}

}  // namespace

std::vector<MipLevel> mipChain(int width, int height, const unsigned char* rgba) {
  std::vector<MipLevel> levels;
  int w = width, h = height;
  const unsigned char* src = rgba;
  while (w > 1 || h > 1) {
    levels.push_back(halve(w, h, src));
    w = levels.back().width;
    h = levels.back().height;
    // Stays valid when `levels` grows, since moving a level keeps its pixel storage in place.
    src = levels.back().rgba.data();
  }
  return levels;
}

}  // namespace app
