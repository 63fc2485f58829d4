// The level and mode selection scene.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scenes/builders/SelectScene.h"

using namespace menus_test;

namespace {

// Checks the selection layout in its three layers: the level buttons, the mode panel over them and
// the loading screen over both. The constructor builds the scene with the mode panel up and the
// loading screen off. The tests then peel the panel away or add the loading screen with show(),
// and use taps at the controls' centres to tell which layer receives them.
class SelectScene : public SceneTest {
 protected:
  SelectScene() { build(scenes::buildSelectLayout); }
  std::vector<vm::Selectable*> levelButtons() const {
    std::vector<vm::Selectable*> out;
    for (const char* n : {"Level1Button", "Level2Button", "Level3Button", "Level4Button"})
      out.push_back(&widget<vm::Button>(n));
    return out;
  }
};

// LevelSelect and ModeSelect are both active at load, so At::Shown does not mean uncovered. The
// loading widgets are each off by their own flag, not merely inside a hidden parent.
constexpr Expect kSelectNames[] = {
    {"LevelSelect", Kind::Image, At::Shown},      {"ModeCaption", Kind::Text, At::Shown},
    {"Level1Button", Kind::Button, At::Shown},    {"Level2Button", Kind::Button, At::Shown},
    {"Level3Button", Kind::Button, At::Shown},    {"Level4Button", Kind::Button, At::Shown},
    {"Level2Lock", Kind::Object, At::Shown},      {"Level3Lock", Kind::Object, At::Shown},
    {"Level4Lock", Kind::Object, At::Shown},      {"BackToModeButton", Kind::Button, At::Shown},
    {"ModeSelect", Kind::Image, At::Shown},  // up on arrival from the menu
    {"TimerModeButton", Kind::Button, At::Shown}, {"FreeModeButton", Kind::Button, At::Shown},
    {"ModeBackButton", Kind::Button, At::Shown},  {"LoadingScreen", Kind::Image, At::Hidden},
    {"LoadingCaption", Kind::Text, At::Hidden},   {"LoadingProgress", Kind::Slider, At::Hidden},
    {"LoadingPercent", Kind::Text, At::Hidden},   {"LoadingTip", Kind::Text, At::Hidden},
    {"Click", Kind::Object, At::Shown},
};

}  // namespace

TEST_F(SelectScene, EveryNamedObjectExistsOnceWithItsWidgetAndLoadState) {
  expectTable(kSelectNames);
  expectUniqueNames();
  // Level 1 is always open; the others wait for the previous level's saved score.
  EXPECT_TRUE(widget<vm::Button>("Level1Button").interactable);
  for (const char* n : {"Level2Button", "Level3Button", "Level4Button"})
    EXPECT_FALSE(widget<vm::Button>(n).interactable) << n;
  EXPECT_EQ(widget<vm::Text>("ModeCaption").text, "Timer Mode");
  // The caption is read from the button's own object, so the Text must sit beside the Button and
  // not on a child.
  EXPECT_EQ(widget<vm::Text>("TimerModeButton").text, "Timer Mode");
  EXPECT_EQ(widget<vm::Text>("FreeModeButton").text, "Free Mode");
}

TEST_F(SelectScene, EveryLabelFitsItsBox) {
  expectTextsFit();
}

TEST_F(SelectScene, TheModePanelLiesOverTheLevelButtons) {
  const auto controls = visibleControls(&get("ModeSelect"));
  EXPECT_EQ(namesOf(controls),
            (std::vector<std::string>{"FreeModeButton", "ModeBackButton", "TimerModeButton"}));
  expectReachable(controls);
  expectNoOverlap(controls);
  expectCovered(levelButtons());
}

TEST_F(SelectScene, OnceAModeIsChosenEveryLevelButtonIsTappable) {
  show("ModeSelect", false);
  // Unlocked by hand because the tap check demands a click only from interactable buttons; a
  // locked one merely has to be under the pointer.
  for (const char* n : {"Level2Button", "Level3Button", "Level4Button"})
    widget<vm::Button>(n).interactable = true;  // as saved scores unlock them
  const auto controls = visibleControls();
  EXPECT_EQ(namesOf(controls),
            (std::vector<std::string>{"BackToModeButton", "Level1Button", "Level2Button",
                                      "Level3Button", "Level4Button"}));
  expectReachable(controls);
  expectNoOverlap(controls);
}

TEST_F(SelectScene, TheLoadingScreenCoversEverythingAndItsBarFillsWithProgress) {
  // Switching on LoadingScreen alone would leave the others hidden, as each has its own flag off.
  for (const char* n :
       {"LoadingScreen", "LoadingCaption", "LoadingProgress", "LoadingPercent", "LoadingTip"})
    show(n);
  // The mode panel is still up, so the loading screen has to cover its buttons as well as the
  // level buttons.
  expectCovered(visibleControls(&get("ModeSelect")));
  expectCovered(levelButtons());
  auto& bar = widget<vm::Slider>("LoadingProgress");
  EXPECT_FALSE(bar.interactable);
  bar.setValue(0.5f);
  const vm::Rect whole = rectOf("LoadingProgress"), filled = rectOf("LoadingProgressFill");
  // At 0.5 a bar 400 px wide must have a 200 px fill with the same x. No frame is stepped after
  // setValue(), so the new size must be readable at once.
  EXPECT_FLOAT_EQ(filled.width, whole.width / 2);
  EXPECT_FLOAT_EQ(filled.x, whole.x);
  // A slider without a handle of its own is drawn with a knob to drag: the bar brings one that
  // shows nothing.
  ASSERT_NE(bar.handleRect, nullptr);
  EXPECT_EQ(bar.handleRect->gameObject().getComponent<vm::Graphic>(), nullptr);
}
