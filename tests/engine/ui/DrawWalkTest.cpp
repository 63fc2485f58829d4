/*
 * Builds small UI trees and checks the list of items the UI system hands out for drawing: which
 * graphics appear, in what order, and with what rectangle, opacity and colour. walk() copies each
 * item into a Drawn, so a result stays valid after the scene changes, and names() joins the order
 * into one string. World-space text meshes are kept in a separate list, tested last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

using namespace vm;

namespace {

struct Drawn {
  std::string name;
  Rect rect;
  float alpha;
  Color color;
  int depth;
};

class DrawWalk : public vm::testing::UiTest {
 protected:
  std::vector<Drawn> walk() {
    std::vector<Drawn> out;
    ui.forEachDrawItem([&](const UiDrawItem& it) {
      out.push_back({it.graphic->gameObject().name(), it.rect, it.alpha, it.color, it.depth});
    });
    return out;
  }
  static std::string names(const std::vector<Drawn>& d) {
    std::string s;
    for (const auto& x : d) s += x.name + ";";
    return s;
  }
};

}  // namespace

TEST_F(DrawWalk, CanvasesBySortingOrderThenDepthFirstInHierarchyOrder) {
  auto& hud = widget("Hud", {640, 360}, {1280, 720});
  hud.addComponent<Image>();
  auto& a = widget("A", {100, 100}, {50, 50}, &hud);
  a.addComponent<Image>();
  widget("A1", {10, 10}, {5, 5}, &a).addComponent<Text>();
  widget("B", {200, 100}, {50, 50}, &hud).addComponent<Image>();
  auto& hidden = widget("Hidden", {0, 0}, {5, 5}, &hud);
  hidden.addComponent<Image>();
  // The inactive object, the disabled graphic, the one without a RectTransform and the one under a
  // disabled canvas must all be missing from the walk.
  hidden.setActive(false);
  widget("Off", {0, 0}, {5, 5}, &hud).addComponent<Image>().enabled = false;
  world.create("NoRect", &hud.transform()).addComponent<Image>();  // nowhere to draw it

  auto& popup = world.create("Popup");
  popup.addComponent<Canvas>().sortingOrder = 1;
  widget("Dialog", {640, 360}, {400, 200}, &popup).addComponent<Image>();
  auto& under = world.create("Under");
  under.addComponent<Canvas>().sortingOrder = -1;
  widget("Backdrop", {640, 360}, {1280, 720}, &under).addComponent<Image>();
  auto& disabled = world.create("Disabled");
  disabled.addComponent<Canvas>().enabled = false;
  widget("Never", {640, 360}, {10, 10}, &disabled).addComponent<Image>();

  const auto d = walk();
  EXPECT_EQ(names(d), "Backdrop;Hud;A;A1;B;Dialog;");
  // Hud fills the screen from 0,0, so A, centred on 100,100 and 50 wide, starts at 75. A1 is
  // centred 10 units into A: 75 + 10 - 2.5 = 82.5.
  EXPECT_EQ(d[2].rect, (Rect{75, 75, 50, 50}));
  EXPECT_EQ(d[3].depth, 3);  // Canvas > Hud > A > A1
  EXPECT_EQ(d[3].rect, (Rect{82.5f, 82.5f, 5, 5}));
}

TEST_F(DrawWalk, AlphaMultipliesDownGroupsAndATargetGraphicTakesItsControlsTint) {
  auto& panel = widget("Panel", {640, 360}, {600, 400});
  panel.addComponent<Image>();
  // A group also fades the graphic on its own object, so Panel gets 0.5. Go sits under both groups
  // and gets 0.5 * 0.5 = 0.25, while Solo ignores the groups above it and stays at 1.
  panel.addComponent<CanvasGroup>().alpha = 0.5f;
  auto& inner = widget("Inner", {300, 200}, {300, 200}, &panel);
  inner.addComponent<CanvasGroup>().alpha = 0.5f;
  Button& b = button("Go", {150, 100}, {100, 50}, &inner);
  b.getComponent<Image>()->color = {1, 0.5f, 1, 1};
  b.targetGraphic = b.getComponent<Image>();
  b.colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  auto& solo = widget("Solo", {0, 0}, {10, 10}, &inner);
  solo.addComponent<Image>();
  solo.addComponent<CanvasGroup>().ignoreParentGroups = true;

  auto d = walk();
  ASSERT_EQ(names(d), "Panel;Go;Solo;");
  EXPECT_FLOAT_EQ(d[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(d[1].alpha, 0.25f);
  EXPECT_FLOAT_EQ(d[2].alpha, 1.0f);
  EXPECT_EQ(d[1].color, (Color{1, 0.5f, 1, 1}));

  down(centreOf(b));
  d = walk();
  // The tint multiplies the graphic's own colour channel by channel: green is 0.5 * 0.5 = 0.25. It
  // applies in full on the first walk after the press. Group opacity stays apart, in alpha.
  EXPECT_EQ(d[1].color, (Color{0.5f, 0.25f, 0.5f, 1}));
  up(centreOf(b));
  b.interactable = false;
  d = walk();
  EXPECT_EQ(d[1].color, (Color{0.78f, 0.39f, 0.78f, 0.5f}));
}

TEST_F(DrawWalk, TextMeshesAreListedWhileTheyExist) {
  auto& sign = world.create("Sign").addComponent<TextMesh>();
  sign.text = "Veldmark Centraal";
  auto& other = world.create("Other").addComponent<TextMesh>();
  ASSERT_EQ(ui.textMeshes().size(), 2u);
  EXPECT_EQ(ui.textMeshes()[0], &sign);
  world.destroy(sign.gameObject());
  // The test runs a frame after destroy() before it expects the list to have dropped the mesh.
  frame();
  ASSERT_EQ(ui.textMeshes().size(), 1u);
  EXPECT_EQ(ui.textMeshes()[0], &other);
}
