#pragma once
// Mip levels made on the CPU when a texture is loaded: each level half the size of the one
// above (rounded down, at least 1), each texel the rounded mean of a 2x2 block (an odd edge's
// last row or column left out), down to 1x1. Small textures filter in well
// under a millisecond here, where the GL driver's own mipmap generation can cost a software
// rasteriser a hundred milliseconds on first use.
#include <vector>

namespace app {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// The levels below a `width` x `height` RGBA8 image, from half size down to 1x1; none for 1x1.
std::vector<MipLevel> mipChain(int width, int height, const unsigned char* rgba);

}  // namespace app
