// The menu's corners as a player meets them: every panel closed by the back key before it asks
// to quit, the shortest names, the badge board's three seconds, a saved name that fails its
// check, the way back from a level, and the game-data reset as the selection then shows it.
#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/InputField.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"

using namespace flow_test;

namespace {

namespace keys = game::prefkeys;

class MenuEdges : public Flow {
 protected:
  void toMenu() {
    load("menu");
    seconds(8.1f);
    ASSERT_TRUE(shown("MainMenu"));
  }
  void named() { game::CryptograpicEncryption::SetString(keys::kDNameKey, "Ilse"); }
  void openSettings() {
    ASSERT_TRUE(tap("SettingsButton"));
    seconds(1);
  }
};

// Each panel a button opens goes at the back key's first frame; the quit confirmation follows
// only when the key is still held once 0.2 s have passed.
TEST_F(MenuEdges, TheBackKeyClosesEachPanelAndAsksToQuitOnlyWhenHeldPastAFifthOfASecond) {
  struct Case {
    const char* button;
    const char* panel;
    bool inSettings;
  };
  constexpr Case kCases[] = {
      {"InfoBtn", "InfoPanel", false},
      {"AboutBtn", "AboutPanel", false},
      {"UserBtn", "DriverNamePanel", true},
      {"AchievementsBtn", "BadgeBoard", false},
  };
  named();
  game::CryptograpicEncryption::SetString(keys::kLBKey, "LBAch");
  toMenu();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.panel);
    for (const float held : {0.15f, 0.3f}) {
      if (c.inSettings) openSettings();
      ASSERT_TRUE(tap(c.button));
      ASSERT_TRUE(shown(c.panel));
      holdBack(held);
      EXPECT_FALSE(shown(c.panel));
      EXPECT_TRUE(shown("AchievementsBtn"));
      seconds(0.3f);
      EXPECT_EQ(shown("ExitPanel"), held > 0.2f) << "held " << held << " s";
      if (shown("ExitPanel")) {
        ASSERT_TRUE(tap("ExitNoButton"));
      }
      if (c.inSettings) {
        ASSERT_TRUE(tap("SettingsButtonHighlight"));
      }
      seconds(1);
    }
  }
}

TEST_F(MenuEdges, NamesShorterThanThreeCharactersCannotBeSubmitted) {
  toMenu();
  auto* field = obj("DriverNameInput")->getComponent<vm::InputField>();
  for (const char* name : {"M", "Ma", "Mar"}) {
    SCOPED_TRACE(name);
    field->setText("");
    tap("DriverNameInput");
    type(name);
    const bool enough = std::string(name).size() >= 3;
    EXPECT_EQ(button("SubmitNameButton").interactable, enough);
    if (!enough) {
      EXPECT_FALSE(tap("SubmitNameButton"));
      EXPECT_TRUE(shown("DriverNamePanel"));
      EXPECT_FALSE(game::CryptograpicEncryption::HasKey(keys::kDNameKey));
    }
  }
}

TEST_F(MenuEdges, TheFirstNamesBadgeBoardStaysUpThreeSecondsAndThenNeverAgain) {
  toMenu();
  tap("DriverNameInput");
  type("Mara");
  ASSERT_TRUE(tap("SubmitNameButton"));
  seconds(2.8f);
  EXPECT_TRUE(shown("BadgeBoard"));
  EXPECT_FALSE(shown("AchievementsBtn"));
  seconds(0.3f);
  EXPECT_FALSE(shown("BadgeBoard"));
  EXPECT_TRUE(shown("AchievementsBtn"));
  EXPECT_EQ(game::CryptograpicEncryption::GetString(keys::kLBKey), "LBAch");

  // The next launch keeps the board shut, whether the name is changed or the panel closed.
  load("menu");
  seconds(8.1f);
  openSettings();
  ASSERT_TRUE(tap("UserBtn"));
  ASSERT_TRUE(tap("NamePanelCloseButton"));
  EXPECT_FALSE(shown("BadgeBoard"));
  ASSERT_TRUE(tap("UserBtn"));
  obj("DriverNameInput")->getComponent<vm::InputField>()->setText("");
  tap("DriverNameInput");
  type("Tobin");
  ASSERT_TRUE(tap("SubmitNameButton"));
  seconds(3.1f);
  EXPECT_FALSE(shown("BadgeBoard"));
}

// A game left within the board's three seconds saved the name but not that the board was seen:
// closing the name panel later still shows the board once.
TEST_F(MenuEdges, ClosingTheNamePanelShowsTheBoardWhileItHasNeverBeenSeen) {
  named();
  toMenu();
  openSettings();
  ASSERT_TRUE(tap("UserBtn"));
  ASSERT_TRUE(tap("NamePanelCloseButton"));
  EXPECT_FALSE(shown("DriverNamePanel"));
  EXPECT_TRUE(shown("BadgeBoard"));
  EXPECT_FALSE(shown("AchievementsBtn"));
}

// A name edited outside the game fails its check and reads as empty; it still counts as saved.
TEST_F(MenuEdges, ASavedNameThatFailsItsCheckGreetsWithAnEmptyName) {
  vm::PlayerPrefs::setString(keys::kDNameKey, "Mallory");
  toMenu();
  EXPECT_FALSE(shown("DriverNamePanel"));
  EXPECT_EQ(text("Greeting"), "Hey! , Lets Get Started!!");
  EXPECT_EQ(text("DriverName"), "");
  EXPECT_TRUE(button("PlayButton").interactable);
}

TEST_F(MenuEdges, HomeFromALevelShowsTheMenuAfterFourSecondsWithTheMusicAtOnce) {
  named();
  toMenu();
  load("L1");
  seconds(17.6f);
  ASSERT_TRUE(tap("PauseButton"));
  seconds(0.6f);
  ASSERT_TRUE(tap("HomeButton"));
  ASSERT_EQ(scene(), 0);
  frames(1);
  const auto* music = obj("bgMusic")->getComponent<vm::AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->isDelayed());
  EXPECT_FALSE(shown("MainMenu"));
  seconds(3.9f);
  EXPECT_FALSE(shown("MainMenu"));
  seconds(0.2f);
  EXPECT_TRUE(shown("MainMenu"));
  EXPECT_FALSE(shown("DriverNamePanel"));
}

// The reset forgets the Timer Mode scores only: there the lines after the first close again,
// while Free Mode keeps every line its own scores opened.
TEST_F(MenuEdges, AfterTheGameDataResetOnlyTimerModeLocksLevelsTwoToFourAgain) {
  named();
  for (std::string_view k : keys::kTimerModeScores) game::CryptograpicEncryption::SetInt(k, 4000);
  for (std::string_view k : keys::kFreeModeScores) game::CryptograpicEncryption::SetInt(k, 3000);
  toMenu();
  ASSERT_TRUE(tap("AchievementsBtn"));
  ASSERT_TRUE(tap("ResetGameButton"));
  ASSERT_EQ(scene(), 0);

  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, false, false, false}));
  for (const char* lock : {"Level2Lock", "Level3Lock", "Level4Lock"}) EXPECT_TRUE(shown(lock));
  ASSERT_TRUE(tap("BackToModeButton"));
  ASSERT_TRUE(tap("FreeModeButton"));
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, true, true, true}));
}

// The iOS build's bar offers its own share button, which only clicks.
TEST_F(MenuEdges, OnIosTheShareButtonOnlyPlaysTheClick) {
  vm::PlatformServices& platform = engine.services().platform();
  platform.setPlatformOverride(vm::RuntimePlatform::IPhonePlayer);
  named();
  toMenu();
  openSettings();
  EXPECT_FALSE(shown("ShareButton"));
  auto* click = obj("click")->getComponent<vm::AudioSource>();
  click->stop();
  ASSERT_TRUE(tap("ShareIosButton"));
  EXPECT_TRUE(click->isPlaying());
  frames(2);
  EXPECT_TRUE(platform.shared().empty());
  EXPECT_TRUE(platform.openedUrls().empty());
  EXPECT_FALSE(shown("ShareNotice"));
}

// Submitting a new name closes the name panel as its close button would: the back key on the
// bare menu then asks to quit at once.
TEST_F(MenuEdges, AfterANameChangeTheBackKeyOnTheBareMenuAsksToQuit) {
  named();
  game::CryptograpicEncryption::SetString(keys::kLBKey, "LBAch");
  toMenu();
  openSettings();
  ASSERT_TRUE(tap("UserBtn"));
  tap("DriverNameInput");
  type("Tobin");
  ASSERT_TRUE(tap("SubmitNameButton"));
  ASSERT_FALSE(shown("DriverNamePanel"));
  ASSERT_TRUE(tap("SettingsButtonHighlight"));
  seconds(1);
  holdBack(kFrame);
  EXPECT_TRUE(shown("ExitPanel"));
}

// The name panel's words, as the menu starts without and with a saved name.
TEST_F(MenuEdges, TheNamePanelSpeaksToAFirstDriverAndToAReturningOne) {
  struct Case {
    bool saved;
    const char* title;
    const char* hint;
    const char* label;
    const char* greeting;
    const char* name;
  };
  constexpr Case kCases[] = {
      {false, "Enter Name", "You can change Name anytime from Settings.",
       "Your Name:", "Set Driver Name to get Started!!", "N/A"},
      {true, "Change Name", "You can change Name anytime.",
       "New Name:", "Hey! Ilse, Lets Get Started!!", "Ilse"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.title);
    if (c.saved) named();
    load("menu");
    frames(1);
    EXPECT_EQ(text("NamePanelTitle"), c.title);
    EXPECT_EQ(text("NamePanelHint"), c.hint);
    EXPECT_EQ(text("NameFieldLabel"), c.label);
    EXPECT_EQ(text("Greeting"), c.greeting);
    EXPECT_EQ(text("DriverName"), c.name);
    EXPECT_EQ(button("NamePanelCloseButton").interactable, c.saved);
    EXPECT_EQ(button("PlayButton").interactable, c.saved);
  }
}

// On the first visit of a launch the music waits a second behind the splash.
TEST_F(MenuEdges, OnTheFirstVisitTheMusicWaitsASecond) {
  load("menu");
  frames(1);
  const auto* music = obj("bgMusic")->getComponent<vm::AudioSource>();
  EXPECT_TRUE(music->isDelayed());
  seconds(0.9f);
  EXPECT_TRUE(music->isDelayed());
  seconds(0.2f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->isDelayed());
}

// The bar covers frame time x 8 of the way left each frame, out and back.
TEST_F(MenuEdges, TheSettingsBarCoversEightTimesTheFrameTimeOfTheWayEachFrame) {
  named();
  toMenu();
  const auto x = [this](const char* n) {
    return vm::ui::screenPointOf(*obj(n)->getComponent<vm::RectTransform>()).x;
  };
  constexpr float kKeep = 1 - 8 * kFrame;
  for (const auto& [button, to] : {std::pair{"SettingsButton", "SettingsBarOpenPos"},
                                   std::pair{"SettingsButtonHighlight", "SettingsBarClosedPos"}}) {
    SCOPED_TRACE(button);
    const float gap = x(to) - x("SettingsBar");
    ASSERT_GT(std::abs(gap), 50);
    ASSERT_TRUE(tap(button));  // the click's frame takes the first step
    EXPECT_NEAR(x(to) - x("SettingsBar"), gap * kKeep, 0.5f);
    frames(1);
    EXPECT_NEAR(x(to) - x("SettingsBar"), gap * kKeep * kKeep, 0.5f);
    seconds(1.5f);
  }
}

}  // namespace
