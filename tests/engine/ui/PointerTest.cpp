#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace vm;

namespace {

class Pointer : public vm::testing::UiTest {
 protected:
  Pointer() {
    lower = &button("Lower", {400, 300}, {200, 100});
    upper = &button("Upper", {450, 300}, {200, 100});  // covers Lower's right part
    for (Button* b : {lower, upper}) {
      const std::string n = b->gameObject().name();
      b->onPointerDown.addListener([this, n] { log += n + ".down;"; });
      b->onPointerUp.addListener([this, n] { log += n + ".up;"; });
    }
  }
  Button* lower = nullptr;
  Button* upper = nullptr;
  std::string log;
  const Vec2 onlyLower{320, 300};
  const Vec2 overlap{420, 300};
  const Vec2 nowhere{900, 600};
};

}  // namespace

TEST_F(Pointer, LaterInTheHierarchyIsOnTop) {
  tap(overlap);
  tap(onlyLower);
  tap(nowhere);
  EXPECT_EQ(clicks, "Upper;Lower;");
  EXPECT_EQ(log, "Upper.down;Upper.up;Lower.down;Lower.up;");
}

TEST_F(Pointer, CanvasSortingOrderBeatsCreationOrder) {
  auto& front = world.create("Front");
  front.addComponent<Canvas>().sortingOrder = 5;
  auto& back = world.create("Back");  // created later, but drawn first
  back.addComponent<Canvas>().sortingOrder = -1;
  button("OnFront", {420, 300}, {50, 50}, &front);
  button("OnBack", {420, 300}, {50, 50}, &back);
  tap(overlap);
  EXPECT_EQ(clicks, "OnFront;");
  front.getComponent<Canvas>()->sortingOrder = -2;  // now below the main canvas
  tap(overlap);
  EXPECT_EQ(clicks, "OnFront;Upper;");
  ASSERT_EQ(ui.canvasesInOrder().size(), 3u);
  EXPECT_EQ(ui.canvasesInOrder().front(), front.getComponent<Canvas>());
}

TEST_F(Pointer, ALabelPassesThePressToItsButtonAndAPanelAboveBlocksIt) {
  auto& label = widget("Label", {100, 50}, {40, 20}, &upper->gameObject());
  label.addComponent<Text>().text = "Go";
  tap(centreOf(*label.getComponent<Text>()));
  EXPECT_EQ(clicks, "Upper;");

  auto& panel = widget("Panel", {640, 360}, {1280, 720});
  panel.addComponent<Image>();
  tap(overlap);
  EXPECT_EQ(clicks, "Upper;");  // the panel took it
  EXPECT_TRUE(ui.pointerOverUi());
  EXPECT_FALSE(ui.pointerOverControl());
  EXPECT_TRUE(ui.pressStartedOverUi());

  // A group that does not block takes its whole subtree out of hit testing.
  auto& group = panel.addComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  button("OnPanel", {420, 300}, {50, 50}, &panel);
  tap(overlap);
  EXPECT_EQ(clicks, "Upper;Upper;");
  EXPECT_TRUE(ui.pointerOverControl());
  // ...unless a group below it blocks again while ignoring its parents.
  auto& inner = world.create("Inner", &panel.transform());
  inner.addComponent<CanvasGroup>().ignoreParentGroups = true;
  button("Blocking", {420, 300}, {50, 50}, &inner);
  tap(overlap);
  EXPECT_EQ(clicks, "Upper;Upper;Blocking;");
}

TEST_F(Pointer, NothingUnderThePointerIsNotUi) {
  tap(nowhere);
  EXPECT_FALSE(ui.pointerOverUi());
  EXPECT_FALSE(ui.pressStartedOverUi());
  EXPECT_EQ(ui.raycast(nowhere).graphic, nullptr);
  const UiHit hit = ui.raycast(overlap);
  EXPECT_EQ(hit.selectable, upper);
  EXPECT_EQ(hit.graphic, upper->getComponent<Graphic>());
}

// Each way of switching the top button off, and whether the press then reaches the one below.
TEST_F(Pointer, OnlyActiveInteractableControlsReact) {
  struct Case {
    const char* what;
    void (*switchOff)(Button&);
    bool passesThrough;
  };
  const Case cases[] = {
      {"inactive object", [](Button& b) { b.gameObject().setActive(false); }, true},
      {"graphic disabled", [](Button& b) { b.getComponent<Graphic>()->enabled = false; }, true},
      {"not a raycast target", [](Button& b) { b.getComponent<Graphic>()->raycastTarget = false; },
       true},
      {"not interactable", [](Button& b) { b.interactable = false; }, false},
      {"group not interactable",
       [](Button& b) { b.gameObject().addComponent<CanvasGroup>().interactable = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Button& top = button("Top", {420, 300}, {50, 50});
    c.switchOff(top);
    clicks.clear();
    log.clear();
    tap(overlap);
    EXPECT_EQ(clicks, c.passesThrough ? "Upper;" : "");
    EXPECT_EQ(log, c.passesThrough ? "Upper.down;Upper.up;" : "");
    world.destroy(top.gameObject());
    frame();
  }
}

TEST_F(Pointer, AGroupAboveRefusesInteractionUnlessIgnoredBelow) {
  auto& holder = world.create("Holder", &canvasObject->transform());
  auto& group = holder.addComponent<CanvasGroup>();
  group.interactable = false;
  Button& inside = button("Inside", {100, 100}, {50, 50}, &holder);
  EXPECT_FALSE(inside.isInteractable());
  tap({100, 100});
  EXPECT_EQ(clicks, "");
  inside.gameObject().addComponent<CanvasGroup>().ignoreParentGroups = true;
  EXPECT_TRUE(inside.isInteractable());
  tap({100, 100});
  EXPECT_EQ(clicks, "Inside;");
}

TEST_F(Pointer, ClickNeedsTheReleaseOverTheButton) {
  // Press, leave, release elsewhere: down and up, no click.
  down(overlap);
  EXPECT_TRUE(upper->isPressed());
  EXPECT_EQ(ui.pressedControl(), upper);
  move(nowhere);
  up(nowhere);
  EXPECT_FALSE(upper->isPressed());
  EXPECT_EQ(log, "Upper.down;Upper.up;");
  EXPECT_EQ(clicks, "");

  // Leave and come back: a click.
  down(overlap);
  move(nowhere);
  move(overlap);
  up(overlap);
  EXPECT_EQ(clicks, "Upper;");

  // Released over another button: neither clicks, and the other hears nothing.
  log.clear();
  down(overlap);
  up(onlyLower);
  EXPECT_EQ(clicks, "Upper;");
  EXPECT_EQ(log, "Upper.down;Upper.up;");

  // Pressed outside, released over it: nothing.
  down(nowhere);
  up(overlap);
  EXPECT_EQ(clicks, "Upper;");
  EXPECT_EQ(log, "Upper.down;Upper.up;");
}

TEST_F(Pointer, PressAndReleaseInOneFrameStillClickInOrder) {
  engine.input().pointerDown(overlap);
  engine.input().pointerUp(overlap);
  engine.input().pointerDown(onlyLower);
  engine.input().pointerUp(onlyLower);
  frame();
  EXPECT_EQ(log, "Upper.down;Upper.up;Lower.down;Lower.up;");
  EXPECT_EQ(clicks, "Upper;Lower;");
}

TEST_F(Pointer, ASwitchedOffControlLosesItsPress) {
  // Made non-interactable while held: it still hears the release, but does not click.
  down(overlap);
  upper->interactable = false;
  up(overlap);
  EXPECT_EQ(log, "Upper.down;Upper.up;");
  EXPECT_EQ(clicks, "");

  // Deactivated while held: the press is dropped without events.
  upper->interactable = true;
  log.clear();
  down(overlap);
  upper->gameObject().setActive(false);
  EXPECT_FALSE(upper->isPressed());
  EXPECT_EQ(ui.pressedControl(), nullptr);
  upper->gameObject().setActive(true);
  up(overlap);
  EXPECT_EQ(log, "Upper.down;");
  EXPECT_EQ(clicks, "");

  // Destroyed while held: gone from the UI system before it is freed.
  down(overlap);
  world.destroy(upper->gameObject());
  frame();
  EXPECT_EQ(ui.pressedControl(), nullptr);
  up(overlap);
  EXPECT_EQ(clicks, "");
}

TEST_F(Pointer, AListenerMayRemoveItselfOrAddAnotherDuringTheEvent) {
  int first = 0, second = 0, added = 0;
  Event<>::Id id = 0;
  id = upper->onClick.addListener([&] {
    ++first;
    upper->onClick.removeListener(id);
    upper->onClick.addListener([&] { ++added; });
  });
  upper->onClick.addListener([&] { ++second; });
  tap(overlap);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(added, 0);  // added during the call: from the next one on
  tap(overlap);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(added, 1);
}
