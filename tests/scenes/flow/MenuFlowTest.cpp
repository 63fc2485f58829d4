// The main menu as a player meets it: the splash, the first name, the badge board shown once,
// the settings bar, and the back key.
#include <gmock/gmock.h>

#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/ui/InputField.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/LoadingScreen.h"

using namespace flow_test;

namespace {

class MenuFlow : public Flow {
 protected:
  // Past the splash and the title, on a first launch.
  void toMenu() {
    load("menu");
    seconds(8.1f);
    ASSERT_TRUE(shown("MainMenu"));
  }
  void enterName(const std::string& name) {
    tap("DriverNameInput");
    type(name);
  }
  void pressReturn() {
    engine.input().keyDown(vm::Key::Return);
    engine.step(kFrame);
    engine.input().keyUp(vm::Key::Return);
    engine.step(kFrame);
  }
};

TEST_F(MenuFlow, TheSplashRunsEightSecondsOnLaunchAndFourOnEveryReturnWithTheMusicAtOnce) {
  load("menu");
  seconds(7.9f);
  EXPECT_FALSE(shown("MainMenu"));
  EXPECT_TRUE(shown("Splash"));
  seconds(0.2f);
  EXPECT_TRUE(shown("MainMenu"));

  game::MainMenu::isSplash = true;  // as the home buttons leave it
  load("menu");
  frames(1);
  EXPECT_TRUE(obj("bgMusic")->getComponent<vm::AudioSource>()->isPlaying());
  EXPECT_FALSE(obj("bgMusic")->getComponent<vm::AudioSource>()->isDelayed());
  seconds(3.9f);
  EXPECT_FALSE(shown("MainMenu"));
  seconds(0.2f);
  EXPECT_TRUE(shown("MainMenu"));
}

TEST_F(MenuFlow, AFirstLaunchAsksForANameOfThreeCharactersBeforePlay) {
  toMenu();
  EXPECT_TRUE(shown("DriverNamePanel"));
  EXPECT_EQ(text("DriverName"), "N/A");
  EXPECT_EQ(text("Greeting"), "Set Driver Name to get Started!!");
  EXPECT_EQ(text("NamePanelTitle"), "Enter Name");
  EXPECT_FALSE(button("PlayButton").interactable);
  EXPECT_FALSE(tap("NamePanelCloseButton"));  // cannot be closed without a name
  EXPECT_TRUE(shown("DriverNamePanel"));

  enterName("Ma");
  EXPECT_FALSE(button("SubmitNameButton").interactable);
  EXPECT_FALSE(tap("SubmitNameButton"));
  enterName("r");
  EXPECT_TRUE(button("SubmitNameButton").interactable);
}

TEST_F(MenuFlow, TheFirstNameGreetsTheDriverAndShowsTheBadgeBoardOnceForThreeSeconds) {
  toMenu();
  enterName("Mara");
  ASSERT_TRUE(tap("SubmitNameButton"));
  EXPECT_EQ(text("Greeting"), "Hey! Mara, Lets Get Started!!");
  EXPECT_EQ(text("DriverName"), "Mara");
  EXPECT_FALSE(shown("DriverNamePanel"));
  EXPECT_TRUE(button("PlayButton").interactable);
  EXPECT_TRUE(shown("BadgeBoard"));
  EXPECT_FALSE(shown("AchievementsBtn"));
  seconds(3);
  EXPECT_FALSE(shown("BadgeBoard"));
  EXPECT_TRUE(shown("AchievementsBtn"));
  EXPECT_TRUE(game::CryptograpicEncryption::HasKey("LBKey"));

  // A later change of name keeps the board shut.
  tap("SettingsButton");
  seconds(1);
  ASSERT_TRUE(tap("UserBtn"));
  EXPECT_EQ(text("NameFieldLabel"), "New Name:");
  obj("DriverNameInput")->getComponent<vm::InputField>()->setText("");
  enterName("Tobin");
  ASSERT_TRUE(tap("SubmitNameButton"));
  EXPECT_FALSE(shown("BadgeBoard"));
  EXPECT_EQ(text("Greeting"), "Hey! Tobin, Lets Get Started!!");
}

// Return in the field does what the submit button does, under the same rule of three
// characters (counted as characters, not bytes).
TEST_F(MenuFlow, ReturnInTheNameFieldSubmitsItAsTheSubmitButtonDoes) {
  toMenu();
  for (const char* tooShort : {"Ma", "Zé"}) {
    SCOPED_TRACE(tooShort);
    obj("DriverNameInput")->getComponent<vm::InputField>()->setText("");
    enterName(tooShort);
    EXPECT_FALSE(button("SubmitNameButton").interactable);
    pressReturn();
    EXPECT_TRUE(shown("DriverNamePanel"));
    EXPECT_FALSE(game::CryptograpicEncryption::HasKey("DNameKey"));
    EXPECT_EQ(text("Greeting"), "Set Driver Name to get Started!!");
  }
  // Typed and entered in one frame: the rule is read from the text, not last frame's button.
  obj("DriverNameInput")->getComponent<vm::InputField>()->setText("");
  tap("DriverNameInput");
  engine.input().typeText("Zoë");
  engine.input().keyDown(vm::Key::Return);
  engine.step(kFrame);
  engine.input().keyUp(vm::Key::Return);
  EXPECT_FALSE(shown("DriverNamePanel"));
  EXPECT_EQ(game::CryptograpicEncryption::GetString("DNameKey"), "Zoë");
  EXPECT_EQ(text("Greeting"), "Hey! Zoë, Lets Get Started!!");
  EXPECT_EQ(text("DriverName"), "Zoë");
  EXPECT_TRUE(button("PlayButton").interactable);
  EXPECT_TRUE(shown("BadgeBoard"));
  seconds(3.1f);
  EXPECT_FALSE(shown("BadgeBoard"));
  EXPECT_TRUE(game::CryptograpicEncryption::HasKey("LBKey"));
}

TEST_F(MenuFlow, ASavedNameOpensTheMenuReadyToPlay) {
  game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
  toMenu();
  EXPECT_FALSE(shown("DriverNamePanel"));
  EXPECT_EQ(text("Greeting"), "Hey! Ilse, Lets Get Started!!");
  EXPECT_EQ(text("NamePanelTitle"), "Change Name");
  EXPECT_EQ(text("NamePanelHint"), "You can change Name anytime.");
  game::LoadingScreen::isFreeMode = true;
  ASSERT_TRUE(tap("PlayButton"));
  EXPECT_EQ(scene(), 1);
  EXPECT_TRUE(game::MainMenu::isSplash);
  EXPECT_FALSE(game::LoadingScreen::isFreeMode);
  EXPECT_FALSE(game::LoadingScreen::isTimerMode);
}

TEST_F(MenuFlow, TheSettingsBarSlidesOpenAndShutAndTheSoundButtonsSwap) {
  game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
  toMenu();
  const auto at = [this](const char* n) {
    return vm::ui::screenPointOf(*obj(n)->getComponent<vm::RectTransform>());
  };
  ASSERT_TRUE(tap("SettingsButton"));
  seconds(1);
  EXPECT_NEAR(at("SettingsBar").x, at("SettingsBarOpenPos").x, 1);
  EXPECT_TRUE(shown("SettingsButtonHighlight"));
  ASSERT_TRUE(tap("MuteButton"));
  EXPECT_FALSE(game::MainMenu::isSound);
  EXPECT_TRUE(shown("UnMuteButton"));
  ASSERT_TRUE(tap("UnMuteButton"));
  EXPECT_TRUE(game::MainMenu::isSound);
  ASSERT_TRUE(tap("SettingsButtonHighlight"));
  seconds(1);
  EXPECT_NEAR(at("SettingsBar").x, at("SettingsBarClosedPos").x, 1);
}

// The name is progress and is kept; the sound switch is only a flag of the session, so a new
// launch starts with sound on.
TEST_F(MenuFlow, TheNameSurvivesARestartAndTheSoundSwitchDoesNot) {
  toMenu();
  enterName("Mara");
  ASSERT_TRUE(tap("SubmitNameButton"));
  tap("SettingsButton");
  seconds(1);
  ASSERT_TRUE(tap("MuteButton"));
  EXPECT_FALSE(game::MainMenu::isSound);

  // A new process on the same data: class statics start afresh.
  vmtest::resetGameStatics();
  {
    vm::Engine again(config(dir));
    again.scenes().loadNow("menu");
    again.step(kFrame);
    EXPECT_TRUE(game::MainMenu::isSound);
    EXPECT_TRUE(again.world().findAny("MuteButton")->activeSelf());
    EXPECT_EQ(again.world().findAny("Greeting")->getComponent<vm::Text>()->text,
              "Hey! Mara, Lets Get Started!!");
  }
  engine.makeCurrent();
}

TEST_F(MenuFlow, TheBackKeyAsksToQuitAndAnOpenPanelClosesFirst) {
  game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
  toMenu();
  // With the info panel up, a short press only closes it.
  ASSERT_TRUE(tap("InfoBtn"));
  EXPECT_FALSE(tap("PlayButton"));  // the menu takes no touches under a panel
  holdBack(0.1f);
  EXPECT_FALSE(shown("InfoPanel"));
  seconds(0.3f);
  EXPECT_FALSE(shown("ExitPanel"));
  // Held on past the grace, it asks.
  ASSERT_TRUE(tap("InfoBtn"));
  holdBack(0.4f);
  EXPECT_FALSE(shown("InfoPanel"));
  EXPECT_TRUE(shown("ExitPanel"));
  ASSERT_TRUE(tap("ExitNoButton"));
  EXPECT_FALSE(shown("ExitPanel"));
  // On the bare menu it asks at once; yes ends the game, through the loaded interstitial.
  holdBack(kFrame);
  EXPECT_TRUE(shown("ExitPanel"));
  vm::Debug::clear();
  ASSERT_TRUE(tap("ExitYesButton"));
  EXPECT_TRUE(obj("click")->getComponent<vm::AudioSource>()->isPlaying());
  EXPECT_THAT(vm::Debug::lines(), testing::Contains("Ads Showing"));
  EXPECT_FALSE(engine.services().platform().quitRequested());
  seconds(0.1f);
  EXPECT_TRUE(engine.services().platform().quitRequested());
}

TEST_F(MenuFlow, WithNoInterstitialLoadedYesQuitsAtOnce) {
  engine.services().ads().setAvailability(vm::AdAvailability::None);
  game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
  toMenu();
  holdBack(kFrame);
  vm::Debug::clear();
  ASSERT_TRUE(tap("ExitYesButton"));
  EXPECT_TRUE(engine.services().platform().quitRequested());
  EXPECT_THAT(vm::Debug::lines(), testing::Not(testing::Contains("Ads Showing")));
}

}  // namespace
