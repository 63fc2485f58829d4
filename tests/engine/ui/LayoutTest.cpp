/*
 * Checks how anchors, pivots and sizes in canvas units turn into pixel rectangles, and how the
 * scale between the two follows the screen size. The parameterised test lays out the same three
 * nested rectangles at several sizes, and the Screen test changes the size of a running engine.
 * Screen is reached through static functions, so an engine has to be created with the wanted size
 * first. A short test at the end covers the change counter of Text.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

using namespace vm;
using vm::testing::screenOf;

namespace {

// Allows a thousandth of a pixel, since scales such as 1000 / 1280 leave rounding error in the
// products.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

struct ScreenCase {
  int w, h;
  float scale;  // px per canvas unit
};

class Layout : public ::testing::TestWithParam<ScreenCase> {};

}  // namespace

// A panel pinned to the bottom-right corner, a child stretched across its lower half with
// margins, and a grandchild centred in that, at several screen sizes.
TEST_P(Layout, AnchorsPivotsAndOffsetsScaleWithTheScreen) {
  const ScreenCase sc = GetParam();
  Engine engine(screenOf(sc.w, sc.h));
  World& world = engine.world();
  auto& root = world.create("Canvas");
  root.addComponent<RectTransform>();
  root.addComponent<Canvas>();
  EXPECT_FLOAT_EQ(root.getComponent<Canvas>()->scaleFactor(), sc.scale);

  auto& panel = world.create("Panel", &root.transform()).addComponent<RectTransform>();
  // Anchor and pivot share the corner, so the offset is measured from the panel's own bottom-right
  // corner. Its left edge is therefore 20 + 200 units from the right of the screen.
  panel.anchorMin = panel.anchorMax = panel.pivot = {1, 0};
  panel.anchoredPosition = {-20, 30};
  panel.sizeDelta = {200, 100};

  auto& strip = world.create("Strip", &panel.transform()).addComponent<RectTransform>();
  strip.anchorMin = {0, 0};
  strip.anchorMax = {1, 0.5f};
  // With separate anchors, sizeDelta is added to the span between them: 200 - 20 = 180 wide and
  // 100 * 0.5 + 0 = 50 high.
  strip.sizeDelta = {-20, 0};  // 10 units of margin left and right
  strip.anchoredPosition = {0, 4};

  auto& dot = world.create("Dot", &strip.transform()).addComponent<RectTransform>();
  dot.sizeDelta = {10, 10};
  // y grows upwards, so a rectangle hanging from its top-left corner starts 10 units below the
  // centre, hence c.y - 10 * s.
  dot.pivot = {0, 1};  // top-left corner at the strip's centre

  const float s = sc.scale, W = float(sc.w);
  const float px = W - (20 + 200) * s, py = 30 * s;
  expectRect(panel.screenRect(), px, py, 200 * s, 100 * s);
  expectRect(strip.screenRect(), px + 10 * s, py + 4 * s, 180 * s, 50 * s);
  const Vec2 c = strip.screenRect().center();
  expectRect(dot.screenRect(), c.x, c.y - 10 * s, 10 * s, 10 * s);
  EXPECT_EQ(dot.canvas(), root.getComponent<Canvas>());
  EXPECT_EQ(dot.parentRect(), &strip);

  // A root canvas covers the screen whatever its own RectTransform says.
  expectRect(root.getComponent<RectTransform>()->screenRect(), 0, 0, W, float(sc.h));
}

// The expected scale is the smaller of width / 1280 and height / 720. At 1000 x 1000 the width
// decides (0.78 against 1.39), at 2400 x 1080 the height (1.5 against 1.875).
INSTANTIATE_TEST_SUITE_P(ScreenSizes, Layout,
                         ::testing::Values(ScreenCase{1280, 720, 1}, ScreenCase{1920, 1080, 1.5f},
                                           ScreenCase{1000, 1000, 1000.0f / 1280},
                                           ScreenCase{2400, 1080, 1.5f}));

TEST(Screen, SizeComesFromTheConfigAndFollowsTheFrontEnd) {
  Engine engine(screenOf(1920, 1080));
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::fromReference({640, 360}), Vec2(960, 540));
  EXPECT_EQ(Screen::toReference({960, 540}), Vec2(640, 360));

  auto& root = engine.world().create("Canvas");
  root.addComponent<Canvas>();
  auto& rt = engine.world().create("W", &root.transform()).addComponent<RectTransform>();
  // The top-right corner sits 50 units in from the screen's corner, so the rectangle starts 150
  // units in. At scale 1.5 that is 225 px, with sides of 150 px.
  rt.place({1, 1}, {-50, -50}, {100, 100});
  expectRect(rt.screenRect(), 1920 - 150 * 1.5f, 1080 - 150 * 1.5f, 150, 150);

  // The rectangles are read again without an engine step, so they must follow the new size at
  // once. The scale is 640 / 1280 = 0.5, and the 150 units become 75 px.
  Screen::setSize(640, 720);  // a narrow window: the width decides the scale
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_FLOAT_EQ(Screen::referenceScale(), 0.5f);
  EXPECT_EQ(Screen::fromReference({1280, 720}), Vec2(640, 360));
  expectRect(rt.screenRect(), 640 - 75, 720 - 75, 50, 50);
  // This is the centre of the rectangle: 100 units from each edge, or 50 px.
  EXPECT_EQ(ui::screenPointOf(rt), Vec2(640 - 50, 720 - 50));
}

TEST(Text, SetTextChangesOnlyOnADifference) {
  Engine engine;
  auto& t = engine.world().create("Label").addComponent<Text>();
  t.setText("12 km/h");
  EXPECT_EQ(t.text, "12 km/h");
  EXPECT_EQ(t.changeCount(), 1u);
  // Setting an equal string must leave the counter at 1, so that it counts real changes and not
  // calls.
  t.setText("12 km/h");
  EXPECT_EQ(t.changeCount(), 1u);
  t.setText("13 km/h");
  EXPECT_EQ(t.changeCount(), 2u);
}
