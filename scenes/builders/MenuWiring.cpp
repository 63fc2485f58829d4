/*
 * Attaches the menu's components to the canvas that buildMenuLayout has already built, and
 * connects its widgets to them. Widgets are found by name, so the layout has to run first, and
 * without a canvas nothing is wired. Components are added first, then sharing is bound, the menu's
 * references are filled and the badge board is wired, and the menu's own buttons come last. Click
 * handlers keep raw pointers to the components, which therefore have to live as long as the
 * buttons do.
 */
#include "scenes/builders/MenuWiring.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenu.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ShareAndRate.h"
#include "game/services/VideoAds.h"
#include "scenes/builders/BadgeWiring.h"
#include "scenes/builders/Finder.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Sounds.h"

namespace scenes {

namespace {

using namespace menu;

// The layout has already hidden the menu, its panels and one button of each pair, so these lookups
// must reach inactive objects too.
void fields(const Finder& f, game::MainMenu& m) {
  m.SettingBar = f.obj(kSettingsBar);
  // The two markers differ only in x, -20 when open and 140 when closed, so the bar travels
  // sideways despite the Up and Down in the field names.
  m.SettingBarPosUp = f.obj(kSettingsBarOpenPos);
  m.SettingBarPosDown = f.obj(kSettingsBarClosedPos);
  m.SettingBtn = f.obj(kSettingsButton);
  m.SettingBtnHL = f.obj(kSettingsButtonHighlight);
  m.MuteBtn = f.obj(hud::kMuteButton);
  m.UnMuteBtn = f.obj(hud::kUnMuteButton);
  m.info = f.obj(kInfoPanel);
  m.about = f.obj(kAboutPanel);
  m.user = f.obj(kNamePanel);
  m.DN = f.get<vm::Text>(hud::kDriverName);
  m.playBtn = f.get<vm::Button>(kPlayButton);
  m.SetDN = f.get<vm::Text>(kGreeting);
  m.submitBtn = f.get<vm::Button>(kSubmitName);
  m.input = f.get<vm::InputField>(kNameInput);
  m.CN = f.get<vm::Text>(kNamePanelTitle);
  m.CNA = f.get<vm::Text>(kNamePanelHint);
  m.NewName = f.get<vm::Text>(kNameFieldLabel);
  m.LeaderBoard = f.obj(badges::kBoard);
  m.MainMenu1 = f.obj(kMainMenu);
  m.SplashImage = f.obj(kSplash);
  m.bgMusic = soundSource(f.w, "bgMusic");
  m.UserCloseBtn = f.get<vm::Button>(kNamePanelClose);
  m.click = soundSource(f.w, "click");
  m.Exit = f.obj(kExitPanel);
}

void buttons(const Finder& f, game::MainMenu* m) {
  f.onClick(kPlayButton, [m] { m->HomePlayBtn(); });
  // The settings button opens the bar; its highlighted twin closes it.
  f.onClick(kSettingsButton, [m] { m->SettingDown(); });
  f.onClick(kSettingsButtonHighlight, [m] { m->SettingUP(); });
  f.onClick(hud::kMuteButton, [m] { m->Mute(); });
  f.onClick(hud::kUnMuteButton, [m] { m->UnMute(); });
  f.onClick(kInfoBtn, [m] { m->Info(); });
  f.onClick(kAboutBtn, [m] { m->About(); });
  f.onClick(kUserBtn, [m] { m->User(); });
  f.onClick(kAchievementsBtn, [m] { m->openLB(); });
  f.onClick(kInfoClose, [m] { m->InfoClose(); });
  f.onClick(kAboutClose, [m] { m->AboutClose(); });
  f.onClick(kNamePanelClose, [m] { m->UserClose(); });
  vm::InputField* field = f.get<vm::InputField>(kNameInput);
  f.onClick(kSubmitName, [m, field] { m->DriverNameSet(field); });
  // The submitted text is dropped because submitFromField takes no argument; the button's path
  // passes the field itself instead.
  if (field) field->onSubmit.addListener([m](const std::string&) { m->submitFromField(); });
  f.onClick(badges::kCloseButton, [m] { m->closeLBE(); });
  // Quitting is a natural break for an interstitial: with one loaded the ad service shows it
  // and quits a moment later, as it does for every other quit.
  game::VideoAds* ads = f.get<game::VideoAds>(panels::kVideoAdsObj);
  // The ad component is looked up once, at wiring, so one added to its holder later would leave
  // this button on the plain ExitGame path.
  f.onClick(kExitYes, [m, ads] {
    if (!ads) return m->ExitGame();
    // This branch bypasses the menu's ExitGame, so it plays the click itself. The source is read
    // at the press, not captured at wiring.
    if (m->click) m->click->play();
    ads->ExitGame();
  });
  f.onClick(kExitNo, [m] { m->NoExitGame(); });
}

}  // namespace

void wireMenu(vm::World& w) {
  const Finder f{w};
  vm::GameObject* holder = f.obj(kCanvas);
  if (!holder) return;
  auto& m = holder->addComponent<game::MainMenu>();
  holder->addComponent<game::AnalyticsManager>();
  auto& share = holder->addComponent<game::ShareAndRate>();
  share.click = soundSource(w, "click");
  share.notice = f.get<vm::Text>(kShareNotice);
  game::ShareAndRate* sr = &share;
  f.onClick(kShareButton, [sr] { sr->OnAndroidTextSharingClick(); });
  f.onClick(kShareIosButton, [sr] { sr->OniOSTextSharingClick(); });
  f.onClick(kRateButton, [sr] { sr->RateUs(); });
  f.onClick(kMoreGamesButton, [sr] { sr->MoreGames(); });
  // On iOS the bar offers the iOS share button in the same place.
  if (vm::Application::platform() == vm::RuntimePlatform::IPhonePlayer) {
    // Both buttons occupy slot 2 of the bar and the iOS one is built hidden, so the two switches
    // belong together: one alone would leave the slot empty or doubled.
    if (vm::GameObject* b = f.obj(kShareButton)) b->setActive(false);
    if (vm::GameObject* b = f.obj(kShareIosButton)) b->setActive(true);
  }

  fields(f, m);
  // The board closes itself before the menu hears of it.
  wireBadgeBoard(w, BadgeBoardAt::Menu);
  buttons(f, &m);
}

}  // namespace scenes
