// The main menu: the splash, the menu proper, its settings bar and its panels.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/SceneManager.h"
#include "game/progress/BadgeTable.h"
#include "scenes/builders/MenuScene.h"

using namespace menus_test;

namespace {

// Builds the menu layout in a running engine and checks it as a player would meet it: what is
// active at load, what can be tapped, what covers what and whether the texts fit. The fixture
// constructor builds the scene before a test body starts, so the tests share no scene state. From
// there a test reaches the state it wants by switching objects on and off with show() or writing a
// position, then hands lists from visibleControls() to the tap and overlap checks. The last test
// stands apart: it makes its own engine and loads the scenes through the registry.
class MenuScene : public SceneTest {
 protected:
  MenuScene() { build(scenes::buildMenuLayout); }
  std::vector<vm::Selectable*> menuButtons() const {
    std::vector<vm::Selectable*> out;
    // Each name here must carry a Selectable, because the checks dereference every pointer in the
    // list. Lookup is by name, so the list can be taken while the menu is still hidden.
    for (const char* n : {"PlayButton", "InfoBtn", "AboutBtn", "AchievementsBtn", "SettingsButton"})
      out.push_back(get(n).getComponent<vm::Selectable>());
    return out;
  }
};

// A name may have several rows, one per widget expected on the same object: InfoBtn is listed as a
// CanvasGroup and as a Button, yet the object count for that name must still be 1. Kind::Object
// asks only that the object exists.
constexpr Expect kMenuNames[] = {
    {"Splash", Kind::Image, At::Shown},
    {"MainMenu", Kind::Image, At::Hidden},  // shown once the splash has run
    {"PlayButton", Kind::Button, At::Inside},
    {"DriverName", Kind::Text, At::Inside},
    {"Greeting", Kind::Text, At::Inside},
    // Found by name when the menu starts; their clicks are switched while a panel is up.
    {"InfoBtn", Kind::CanvasGroup, At::Inside},
    {"AboutBtn", Kind::CanvasGroup, At::Inside},
    {"UserBtn", Kind::CanvasGroup, At::Inside},
    {"AchievementsBtn", Kind::CanvasGroup, At::Inside},
    {"InfoBtn", Kind::Button, At::Inside},
    {"AboutBtn", Kind::Button, At::Inside},
    {"UserBtn", Kind::Button, At::Inside},
    {"AchievementsBtn", Kind::Button, At::Inside},
    {"PlayButton", Kind::CanvasGroup, At::Inside},
    // Settings.
    {"SettingsButton", Kind::Button, At::Inside},
    {"SettingsButtonHighlight", Kind::Button, At::Hidden},
    {"SettingsBar", Kind::Image, At::Inside},
    {"SettingsBarOpenPos", Kind::Object, At::Inside},
    {"SettingsBarClosedPos", Kind::Object, At::Inside},
    {"MuteButton", Kind::Button, At::Inside},
    {"UnMuteButton", Kind::Button, At::Hidden},
    {"ShareButton", Kind::Button, At::Inside},
    {"ShareIosButton", Kind::Button, At::Hidden},
    {"RateButton", Kind::Button, At::Inside},
    {"MoreGamesButton", Kind::Button, At::Inside},
    // Panels.
    {"InfoPanel", Kind::Image, At::Hidden},
    {"InfoCloseButton", Kind::Button, At::Inside},
    {"AboutPanel", Kind::Image, At::Hidden},
    {"AboutCloseButton", Kind::Button, At::Inside},
    {"DriverNamePanel", Kind::Image, At::Hidden},
    {"NamePanelTitle", Kind::Text, At::Inside},
    {"NamePanelHint", Kind::Text, At::Inside},
    {"NameFieldLabel", Kind::Text, At::Inside},
    {"DriverNameInput", Kind::InputField, At::Inside},
    {"SubmitNameButton", Kind::Button, At::Inside},
    {"NamePanelCloseButton", Kind::Button, At::Inside},
    {"BadgeBoard", Kind::Image, At::Hidden},
    {"VeteranBadge", Kind::Button, At::Inside},
    {"LegendaryBadge", Kind::Button, At::Inside},
    {"BadgeContainer", Kind::Image, At::Inside},
    {"ResetGameButton", Kind::Button, At::Inside},
    {"ExitPanel", Kind::Image, At::Hidden},
    {"ExitYesButton", Kind::Button, At::Inside},
    {"ExitNoButton", Kind::Button, At::Inside},
    // Component holders found by name.
    {"AchievementScript", Kind::Object, At::Shown},
    {"videoAdsObj", Kind::Object, At::Shown},
    {"VexaAdvertisement", Kind::Object, At::Shown},
    // Sound sources, named as the menu's fields.
    {"bgMusic", Kind::Object, At::Shown},
    {"click", Kind::Object, At::Shown},
};

}  // namespace

TEST_F(MenuScene, EveryNamedObjectExistsOnceWithItsWidgetAndLoadState) {
  expectTable(kMenuNames);
  // Goes over the whole world, so it also catches duplicates among objects that have no row in the
  // table.
  expectUniqueNames();
  // Without a saved name nothing can be played or submitted, and the name panel stays open.
  for (const char* n : {"PlayButton", "SubmitNameButton", "NamePanelCloseButton"})
    EXPECT_FALSE(widget<vm::Button>(n).interactable) << n;
  for (const char* n : {"VeteranBadge", "RookieBadge", "PerfectionistBadge", "MasterBadge",
                        "LegendaryBadge", "MiniBadge1", "MiniBadge2", "MiniBadge3"})
    EXPECT_FALSE(widget<vm::Button>(n).interactable) << n << " earned at load";
}

TEST_F(MenuScene, TheSplashShowsNoControlsUntilTheMenuComes) {
  EXPECT_TRUE(visibleControls().empty());
  show("MainMenu");
  const auto controls = visibleControls();
  // namesOf() sorts both sides, so the order in menuButtons() does not matter.
  EXPECT_EQ(namesOf(controls), namesOf(menuButtons()));  // the settings bar is off screen
  expectReachable(controls);
  expectNoOverlap(controls);
}

TEST_F(MenuScene, TheOpenSettingsBarSitsClearOfTheMenuButtons) {
  show("MainMenu");
  auto& bar = widget<vm::RectTransform>("SettingsBar");
  EXPECT_EQ(bar.anchoredPosition,
            widget<vm::RectTransform>("SettingsBarClosedPos").anchoredPosition);
  // Writing the open marker's position puts the bar in its final place at once, with no slide to
  // wait for.
  bar.anchoredPosition = widget<vm::RectTransform>("SettingsBarOpenPos").anchoredPosition;
  // Buttons whose own flag is off are skipped, which is why UnMuteButton and ShareIosButton are
  // missing from the expected names.
  const auto inBar = visibleControls(&get("SettingsBar"));
  EXPECT_EQ(namesOf(inBar), (std::vector<std::string>{"MoreGamesButton", "MuteButton", "RateButton",
                                                      "ShareButton", "UserBtn"}));
  expectReachable(inBar);
  // Takes the controls of the whole screen, not just the bar's, so a bar button lying on a menu
  // button fails too.
  expectNoOverlap(visibleControls());
  // The sound toggles and the two share buttons swap in the same places.
  show("MuteButton", false);
  show("UnMuteButton");
  // The partner has to be off before the checks run: two buttons sharing one place would be
  // reported as overlapping.
  show("ShareButton", false);
  show("ShareIosButton");
  expectReachable(visibleControls(&get("SettingsBar")));
  expectNoOverlap(visibleControls());
}

TEST_F(MenuScene, EachPanelCoversTheMenuAndOffersItsControls) {
  struct Case {
    const char* panel;
    std::vector<std::string> controls;
  };
  // The names in a row must stay in sorted order, because they are compared with the sorted result
  // of namesOf().
  const Case cases[] = {
      {"InfoPanel", {"InfoCloseButton"}},
      {"AboutPanel", {"AboutCloseButton"}},
      {"DriverNamePanel", {"DriverNameInput", "NamePanelCloseButton", "SubmitNameButton"}},
      {"BadgeBoard",
       {"BadgeBoardCloseButton", "LegendaryBadge", "MasterBadge", "MiniBadge1", "MiniBadge2",
        "MiniBadge3", "PerfectionistBadge", "ResetGameButton", "RookieBadge", "VeteranBadge"}},
      {"ExitPanel", {"ExitNoButton", "ExitYesButton"}},
  };
  show("MainMenu");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    show(c.panel);
    // The panel is passed as root because visibleControls() ignores what lies on top: the covered
    // menu buttons would otherwise be listed as well.
    const auto controls = visibleControls(&get(c.panel));
    EXPECT_EQ(namesOf(controls), c.controls);
    expectReachable(controls);
    expectNoOverlap(controls);
    expectCovered(menuButtons());
    // Hidden again so that the next panel has to cover the menu by itself.
    show(c.panel, false);
  }
}

TEST_F(MenuScene, EveryLabelFitsItsBoxTheBadgeMessagesToo) {
  // Inactive labels are measured too, so no panel needs to be shown first. A line of 20 characters
  // at font size 30 needs 20 * 0.45 * 30 = 270 px of width.
  expectTextsFit();
  for (const auto& row : game::badge_table::kRows) {
    widget<vm::Text>("BadgeMessage").setText(row.message);
    expectTextsFit();
  }
}

TEST_F(MenuScene, TheQuitConfirmationCanComeUpOverTheSplash) {
  // MainMenu stays off here, so the panel's buttons can become active only if the panel does not
  // sit beneath it.
  show("ExitPanel");
  expectReachable(visibleControls());
  // The reachability check passes on an empty list; the count makes sure that both buttons were
  // really tried.
  EXPECT_EQ(visibleControls().size(), 2u);
}

TEST_F(MenuScene, TheNameFieldTakesTypingAndShowsItInItsLabel) {
  show("MainMenu");
  show("DriverNamePanel");
  auto& field = widget<vm::InputField>("DriverNameInput");
  ASSERT_TRUE(field.placeholder && field.textComponent);
  EXPECT_TRUE(field.placeholder->isActiveAndEnabled());
  const vm::Vec2 p = vm::ui::screenPointOf(*field.rectTransform());
  engine.input().pointerDown(p);
  engine.input().pointerUp(p);
  engine.step(1.0f / 60);
  // Stops the test here if the tap gave no focus, since the typing below relies on it.
  ASSERT_TRUE(field.isFocused());
  engine.input().typeText("Mara");
  engine.step(1.0f / 60);
  EXPECT_EQ(field.text, "Mara");
  EXPECT_EQ(field.textComponent->text, "Mara");
  EXPECT_EQ(&field.textComponent->gameObject(), &get("DriverNameInputText"));

  // The longest name it takes still fits the field, the name label and the greeting.
  engine.input().typeText("ilde Annemarijke Voss");
  engine.step(1.0f / 60);
  // The field has been sent 4 + 21 = 25 characters and keeps the first 16, so the excess is cut
  // off while the part that fits is kept.
  EXPECT_EQ(field.text, "Marailde Annemar");
  widget<vm::Text>("DriverName").setText(field.text);
  // With a 16-character name the greeting is 5 + 16 + 20 = 41 characters, so its box must be at
  // least 41 * 0.45 = 18.45 times the font size wide.
  widget<vm::Text>("Greeting").setText("Hey! " + field.text + ", Lets Get Started!!");
  expectTextsFit();
}

TEST(MenuScenes, RegisteredAtBuildIndicesZeroAndOne) {
  scenes::registerMenuScenes();
  EXPECT_EQ(vm::SceneManager::indexOf("menu"), 0);
  EXPECT_EQ(vm::SceneManager::indexOf("select"), 1);
  vm::EngineConfig cfg;
  cfg.dataDir = ::testing::TempDir();
  vm::Engine engine(cfg);
  engine.scenes().loadNow(0);
  // MainMenu is switched off at load, so this uses findAny(), the lookup the fixture also relies
  // on for hidden objects.
  EXPECT_NE(engine.world().findAny("MainMenu"), nullptr);
  engine.scenes().loadScene(1);
  // The switch asked for by loadScene() is checked after one frame, whereas the result of
  // loadNow() is checked straight away.
  engine.step(1.0f / 60);
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
  EXPECT_EQ(engine.world().findAny("MainMenu"), nullptr);
  EXPECT_NE(engine.world().find("ModeSelect"), nullptr);
}
