/*
 * Runs the main menu from splash to scene change. start() fills the labels from the stored driver
 * name and starts the splash timers, which end by showing the menu; update() then handles the
 * settings bar, the back key and which buttons take clicks. isButtonExit ties the panels together:
 * while it is true the back key does not bring up the exit prompt, so opening a panel raises it
 * and closing one lowers it. isSound and isSplash are shared state that outlasts a single visit to
 * the menu.
 */
#include "game/frontend/MainMenu.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/Lookup.h"
#include "game/frontend/MenuTexts.h"
#include "game/progress/Achievements.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneIndex.h"
#include "game/progress/ScreenSlide.h"
#include "game/route/RouteControls.h"

namespace game {

namespace {

using route::setClicks;
using route::setInteractable;
using route::show;
namespace txt = menu_texts;

constexpr int kMinNameLength = 3;

void setText(vm::Text* label, std::string_view s) {
  if (label) label->setText(s);
}

bool active(const vm::GameObject* o) {
  return o && o->activeInHierarchy();
}

std::string greeting(std::string_view name) {
  std::string s(txt::kGreetingBefore);
  s += name;
  s += txt::kGreetingAfter;
  return s;
}

bool badgeBoardSeen() {
  return CryptograpicEncryption::HasKey(prefkeys::kLBKey);
}

}  // namespace

void MainMenu::start() {
  isSettingBarUp = isSettingBarDown = false;
  Splash();
  show(MuteBtn, isSound);
  show(UnMuteBtn, !isSound);
  // Kept ahead of the HasKey() and GetString() calls below, which read through the same class.
  CryptograpicEncryption::installKeys();

  // A stored name unlocks play and lets the name panel be closed. Without one, play and the
  // panel's close button are both disabled, which steers a new player to submit a name first.
  if (CryptograpicEncryption::HasKey(prefkeys::kDNameKey)) {
    const std::string name = CryptograpicEncryption::GetString(prefkeys::kDNameKey);
    setInteractable(playBtn, true);
    setText(SetDN, greeting(name));
    setText(DN, name);
    show(user, false);
    setText(CN, txt::kChangeName);
    setText(CNA, txt::kHintLater);
    setText(NewName, txt::kNewName);
    setInteractable(UserCloseBtn, true);
  } else {
    setInteractable(playBtn, false);
    setText(SetDN, txt::kSetName);
    setText(DN, txt::kNoName);
    show(user, true);
    setText(CN, txt::kEnterName);
    setText(NewName, txt::kYourName);
    setText(CNA, txt::kHintFirst);
    setInteractable(UserCloseBtn, false);
  }

  // The menu proper is still hidden behind the splash, so hidden objects count too.
  const vm::World& w = gameObject().world();
  UserBtn = lookUpAny(w, kUserBtnName);
  InfoBtn = lookUpAny(w, kInfoBtnName);
  AboutBtn = lookUpAny(w, kAboutBtnName);
  AchievementsBtn = lookUpAny(w, kAchievementsBtnName);
}

void MainMenu::update() {
  const float fraction = vm::Time::deltaTime() * kSettingBarRate;
  // The names cross over: isSettingBarUp moves the bar to SettingBarPosDown, and isSettingBarDown
  // to SettingBarPosUp. The two handlers keep at most one flag set, so the moves do not pull
  // against each other.
  if (isSettingBarUp && SettingBar && SettingBarPosDown)
    slide::toward(*SettingBar, *SettingBarPosDown, fraction);
  if (isSettingBarDown && SettingBar && SettingBarPosUp)
    slide::toward(*SettingBar, *SettingBarPosUp, fraction);

  refreshSubmit();

  // Reads the held state, so this is true on every frame the key stays down, not just on the
  // first.
  const bool back = vm::Input::getKey(vm::Key::Back);
  if (back) {
    for (Object panel : {user, info, about}) closeOnBackKey(panel);
    // Handled apart from the other panels because the achievements button, hidden while the board
    // is up, has to come back with it.
    if (active(LeaderBoard)) {
      closeOnBackKey(LeaderBoard);
      show(AchievementsBtn, true);
    }
  }
  // A panel closed just above leaves isButtonExit raised until SetExit() runs, so the press that
  // closed an opened panel does not also ask to quit.
  if (!isButtonExit && back) show(Exit, true);

  // Worked out after the back key, so a panel closed this frame frees the buttons at once and a
  // new exit prompt blocks them at once.
  const bool menuTakesTouches = !panelUp();
  for (vm::GameObject* b :
       {playBtn ? &playBtn->gameObject() : nullptr, AboutBtn, InfoBtn, UserBtn, AchievementsBtn})
    setClicks(b, menuTakesTouches);
}

// A name counts in characters, so that a short name in any script is held to the same rule.
void MainMenu::refreshSubmit() {
  // With a minimum of 3, two characters keep the button disabled and three enable it; a missing
  // field counts as too short.
  setInteractable(submitBtn, input && input->characterCount() >= kMinNameLength);
}

void MainMenu::submitFromField() {
  refreshSubmit();  // the text may have changed since this frame's update
  // Invokes the button's own handlers, so submitting from the field follows the same path as a
  // click.
  if (submitBtn && submitBtn->canReact()) submitBtn->onClick.invoke();
}

bool MainMenu::panelUp() const {
  for (const vm::GameObject* p : {user, info, about, LeaderBoard, Exit})
    if (active(p)) return true;
  return false;
}

void MainMenu::closeOnBackKey(Object panel) {
  if (!active(panel)) return;
  show(Exit, false);
  show(panel, false);
  // Lowering isButtonExit is put off rather than done here, because the key is probably still down
  // on the next frames.
  invoke(&MainMenu::SetExit, kBackKeyGrace);
}

void MainMenu::playClick() {
  if (click) click->play();
}

// Clears both mode flags so that a choice from an earlier visit does not carry over into this one.
void MainMenu::HomePlayBtn() {
  vm::Time::setTimeScale(1);
  scene_index::load(scene_index::kSelect);
  isSplash = true;
  LoadingScreen::isFreeMode = false;
  LoadingScreen::isTimerMode = false;
  playClick();
}

void MainMenu::SettingUP() {
  isSettingBarUp = true;
  isSettingBarDown = false;
  show(SettingBtn, true);
  show(SettingBtnHL, false);
  playClick();
}

void MainMenu::SettingDown() {
  isSettingBarUp = false;
  isSettingBarDown = true;
  show(SettingBtn, false);
  show(SettingBtnHL, true);
  playClick();
}

// Besides swapping the buttons, this sets the flag that the driving scene's sound code and start
// volumes also read.
void MainMenu::Mute() {
  show(MuteBtn, false);
  show(UnMuteBtn, true);
  isSound = false;
  playClick();
}

void MainMenu::UnMute() {
  show(MuteBtn, true);
  show(UnMuteBtn, false);
  isSound = true;
  playClick();
}

void MainMenu::openPanel(Object panel) {
  show(panel, true);
  playClick();
  isButtonExit = true;
}

void MainMenu::closePanel(Object panel) {
  show(panel, false);
  playClick();
  isButtonExit = false;
}

void MainMenu::Info() {
  openPanel(info);
}
void MainMenu::About() {
  openPanel(about);
}
void MainMenu::User() {
  openPanel(user);
}
void MainMenu::InfoClose() {
  closePanel(info);
}
void MainMenu::AboutClose() {
  closePanel(about);
}

// Does what closePanel() does, then may bring up the badge board.
void MainMenu::UserClose() {
  playClick();
  show(user, false);
  isButtonExit = false;
  showBoardOnFirstName();
}

// Shows the board as long as its key is not stored. The achievements button is hidden with it,
// since the board is already open.
void MainMenu::showBoardOnFirstName() {
  if (!badgeBoardSeen()) {
    show(LeaderBoard, true);
    show(AchievementsBtn, false);
  } else {
    show(LeaderBoard, false);
  }
}

void MainMenu::openLB() {
  playClick();
  show(LeaderBoard, true);
  show(AchievementsBtn, false);
  isButtonExit = true;
}

// Lets the back key ask to quit again; the board itself is hidden by AutoCloseLB() or by the back
// key.
void MainMenu::closeLBE() {
  isButtonExit = false;
}

// Runs on the timer started in DriverNameSet(). It marks the board as seen, so
// showBoardOnFirstName() need not open it again.
void MainMenu::AutoCloseLB() {
  show(AchievementsBtn, true);
  markBadgeBoardSeen();
  show(LeaderBoard, false);
}

// Stores a submitted name and opens up the menu. A null field is treated like an empty one:
// nothing is saved, an earlier stored name stays, and play keeps its present state.
void MainMenu::DriverNameSet(vm::InputField* userField) {
  playClick();
  invoke(&MainMenu::AutoCloseLB, kBadgeBoardSeconds);
  const std::string text = userField ? userField->text : std::string();
  if (text.empty()) {
    setText(SetDN, txt::kSetName);
  } else {
    CryptograpicEncryption::SetString(prefkeys::kDNameKey, text);
    setInteractable(playBtn, true);
    // The greeting reads the name back from storage, so SetString() has to come first.
    setText(SetDN, greeting(CryptograpicEncryption::GetString(prefkeys::kDNameKey)));
    setText(DN, text);
    setText(NewName, txt::kNewName);
    setInteractable(UserCloseBtn, true);
  }
  setText(DN, text);
  show(user, false);
  // The panel is closed by its button here as much as by its close button: without this a
  // name changed from Settings left the back key on the bare menu unable to ask to quit.
  isButtonExit = false;
  showBoardOnFirstName();
}

void MainMenu::ExitGame() {
  playClick();
  vm::Application::quit();
}

void MainMenu::NoExitGame() {
  playClick();
  show(Exit, false);
}

// Timer target of closeOnBackKey(), ending the grace period after a panel was closed by key.
void MainMenu::SetExit() {
  isButtonExit = false;
}

// isSplash picks between two openings. When true, music starts at once and the menu appears after
// one splash interval; when false, music is delayed and Titlebg() adds a second interval, so the
// menu takes twice as long.
void MainMenu::Splash() {
  if (isSplash) {
    if (bgMusic) bgMusic->play();
    invoke(&MainMenu::Mainmenu, kSplashSeconds);
  } else {
    if (bgMusic) bgMusic->playDelayed(kMusicDelay);
    invoke(&MainMenu::Titlebg, kSplashSeconds);
  }
}

void MainMenu::Titlebg() {
  invoke(&MainMenu::Mainmenu, kSplashSeconds);
}

// Last step of both openings; until it runs, the timers leave the menu object as the scene set it.
void MainMenu::Mainmenu() {
  show(MainMenu1, true);
}

}  // namespace game
