#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/desktop/MipChain.h"

namespace {

// A w x h image whose red channel is `red` (row by row), the rest 0 and alpha 255.
std::vector<unsigned char> image(int w, int h, const std::vector<int>& red) {
  std::vector<unsigned char> px;
  for (int i = 0; i < w * h; ++i)
    px.insert(px.end(), {static_cast<unsigned char>(red[i]), 0, 0, 255});
  return px;
}

std::vector<int> reds(const app::MipLevel& l) {
  std::vector<int> out;
  for (size_t i = 0; i < l.rgba.size(); i += 4) out.push_back(l.rgba[i]);
  return out;
}

}  // namespace

TEST(MipChain, HalvesDownToOneTexelWithRoundedBoxMeans) {
  // 5 x 3: the last column and the last row are left out of the first halving.
  const auto px = image(5, 3,
                        {0, 10, 20, 30, 250,  //
                         1, 11, 21, 31, 250,  //
                         250, 250, 250, 250, 250});
  const auto levels = app::mipChain(5, 3, px.data());
  std::vector<std::pair<int, int>> sizes;
  for (const auto& l : levels) sizes.emplace_back(l.width, l.height);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{2, 1}, {1, 1}}));
  EXPECT_EQ(reds(levels[0]), (std::vector<int>{6, 26}));  // 22/4 = 5.5 and 102/4 = 25.5, rounded
  EXPECT_EQ(reds(levels[1]), (std::vector<int>{16}));     // a 2 x 1 level: each texel counts twice
  EXPECT_EQ(levels[1].rgba[3], 255);

  // A strip keeps halving along its long edge; one texel has no levels below it.
  EXPECT_EQ(app::mipChain(8, 1, image(8, 1, std::vector<int>(8, 7)).data()).size(), 3u);
  EXPECT_TRUE(app::mipChain(1, 1, image(1, 1, {9}).data()).empty());
}
