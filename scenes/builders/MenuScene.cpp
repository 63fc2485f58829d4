#include "scenes/builders/MenuScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "scenes/builders/AdWiring.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/MenuWiring.h"
#include "scenes/builders/Panels.h"
#include "scenes/builders/SelectScene.h"
#include "scenes/builders/SoundWiring.h"
#include "scenes/builders/Sounds.h"

namespace scenes {

namespace {

using namespace ui;
namespace pal = ui::palette;
using namespace menu;

constexpr vm::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr vm::Vec2 kCentre{0.5f, 0.5f}, kBottomLeft{0, 0}, kBottomRight{1, 0};
// The menu's panels hide the menu under them: its title and greeting would read through a
// see-through backdrop and run into the panel's own lines.
constexpr vm::Color kPanelBackdrop = pal::kSolidBackdrop;
constexpr int kNameCharacterLimit = 16;

vm::GameObject& hidden(vm::GameObject& o) {
  o.setActive(false);
  return o;
}

void splash(vm::World& w, vm::GameObject& c) {
  vm::GameObject& s = fill(w, kSplash, c);
  image(s, pal::kSplash, true);
  label(w, kSplashTitle, s, kCentre, {0, 0}, {1000, 140}, texts::kGameName, 96);
}

// The menu buttons take touches only while no panel is up; the menu switches them through
// their canvas groups.
vm::Button& menuButton(vm::World& w, const char* name, vm::GameObject& parent, vm::Vec2 anchor,
                       vm::Vec2 position, vm::Vec2 size, const char* caption, vm::Color c,
                       int fontSize = 28) {
  vm::Button& b = button(w, name, parent, anchor, position, size, caption, c, fontSize);
  clickGroup(b.gameObject());
  return b;
}

void menuProper(vm::World& w, vm::GameObject& m) {
  label(w, kGameTitle, m, kTop, {0, -60}, {1000, 110}, texts::kGameName, 84);
  label(w, kDriverWord, m, kTopLeft, {30, -30}, {110, 40}, texts::kDriver, 26, pal::kDimText,
        vm::TextAnchor::MiddleLeft);
  label(w, hud::kDriverName, m, kTopLeft, {140, -30}, {400, 40}, texts::kNoName, 26, pal::kText,
        vm::TextAnchor::MiddleLeft);
  label(w, kGreeting, m, kCentre, {0, 90}, {1000, 50}, texts::kSetName, 32, pal::kGold);
  menuButton(w, kPlayButton, m, kCentre, {0, -40}, {320, 110}, texts::kPlay, pal::kGo, 44)
      .interactable = false;  // until a driver name is saved
  menuButton(w, kInfoBtn, m, kBottomLeft, {30, 30}, {150, 80}, texts::kInfo, pal::kButton);
  menuButton(w, kAboutBtn, m, kBottomLeft, {200, 30}, {150, 80}, texts::kAbout, pal::kButton);
  menuButton(w, kAchievementsBtn, m, kBottomRight, {-30, 30}, {180, 80}, texts::kBadges,
             pal::kPurple);
  hidden(label(w, kShareNotice, m, {0.5f, 0}, {0, 45}, {600, 50}, "", 24, pal::kGold).gameObject());
}

// The settings button (and its highlighted twin) and the bar it slides: open below the
// button, closed off the right edge of the screen.
void settings(vm::World& w, vm::GameObject& m) {
  button(w, kSettingsButton, m, kTopRight, {-30, -30}, {90, 90}, texts::kSettings, pal::kNeutral,
         20);
  hidden(button(w, kSettingsButtonHighlight, m, kTopRight, {-30, -30}, {90, 90}, texts::kSettings,
                pal::kGold, 20)
             .gameObject());

  constexpr vm::Vec2 kBarSize{110, 460}, kOpen{-20, -130}, kClosed{140, -130};
  node(w, kSettingsBarOpenPos, m, kTopRight, kOpen, kBarSize);
  node(w, kSettingsBarClosedPos, m, kTopRight, kClosed, kBarSize);
  vm::GameObject& bar = node(w, kSettingsBar, m, kTopRight, kClosed, kBarSize);
  image(bar, pal::kBox, true);

  // Five slots from the top; the mute pair and the two share buttons each share a slot.
  auto slot = [](int i) { return vm::Vec2{0, -10.0f - 90.0f * static_cast<float>(i)}; };
  constexpr vm::Vec2 kSlot{90, 80};
  button(w, hud::kMuteButton, bar, kTop, slot(0), kSlot, texts::kSoundOn, pal::kButton, 16);
  hidden(
      button(w, hud::kUnMuteButton, bar, kTop, slot(0), kSlot, texts::kSoundOff, pal::kNeutral, 16)
          .gameObject());
  menuButton(w, kUserBtn, bar, kTop, slot(1), kSlot, texts::kChangeName, pal::kButton, 20);
  button(w, kShareButton, bar, kTop, slot(2), kSlot, texts::kShare, pal::kButton, 20);
  // The share sheet of the iOS build; the desktop shares through the platform service.
  hidden(button(w, kShareIosButton, bar, kTop, slot(2), kSlot, texts::kShare, pal::kButton, 20)
             .gameObject());
  button(w, kRateButton, bar, kTop, slot(3), kSlot, texts::kRate, pal::kGold, 20);
  button(w, kMoreGamesButton, bar, kTop, slot(4), kSlot, texts::kMoreGames, pal::kButton, 20);
}

void textPanel(vm::World& w, vm::GameObject& m, const char* name, const char* title,
               std::string_view titleText, const char* body, std::string_view bodyText,
               const char* close) {
  vm::GameObject& p = modal(w, name, m, title, titleText, kPanelBackdrop);
  label(w, body, p, kCentre, {0, 40}, {1000, 300}, bodyText, 30, pal::kDimText,
        vm::TextAnchor::UpperLeft);
  button(w, close, p, {0.5f, 0}, {0, 40}, {240, 80}, texts::kClose, pal::kNeutral);
  hidden(p);
}

// The driver-name panel, in its first-launch state: it cannot be closed without a name.
void namePanel(vm::World& w, vm::GameObject& m) {
  vm::GameObject& p = modal(w, kNamePanel, m, kNamePanelTitle, texts::kEnterName, kPanelBackdrop);
  label(w, kNamePanelHint, p, kCentre, {0, 150}, {1000, 44}, texts::kNameHintFirst, 26,
        pal::kDimText);
  label(w, kNameFieldLabel, p, kCentre, {-330, 40}, {220, 60}, texts::kYourName, 30, pal::kText,
        vm::TextAnchor::MiddleRight);

  vm::GameObject& fieldObj = node(w, kNameInput, p, kCentre, {90, 40}, {560, 70});
  auto& field = fieldObj.addComponent<vm::InputField>();
  // A name that fits the field, the greeting and the HUD's driver panel.
  field.characterLimit = kNameCharacterLimit;
  field.targetGraphic = &image(fieldObj, {1, 1, 1, 0.95f}, true);
  field.textComponent = &label(w, kNameInputText, fieldObj, kCentre, {0, 0}, {540, 66}, "", 32,
                               {0.08f, 0.08f, 0.12f, 1}, vm::TextAnchor::MiddleLeft);
  field.placeholder =
      &label(w, kNameInputPlaceholder, fieldObj, kCentre, {0, 0}, {540, 66},
             texts::kNamePlaceholder, 32, {0.5f, 0.5f, 0.55f, 1}, vm::TextAnchor::MiddleLeft);

  button(w, kSubmitName, p, kCentre, {-140, -90}, {240, 80}, texts::kSubmit, pal::kGo)
      .interactable = false;  // until the field holds three characters
  button(w, kNamePanelClose, p, kCentre, {140, -90}, {240, 80}, texts::kClose, pal::kNeutral)
      .interactable = false;
  hidden(p);
}

void exitPanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kExitPanel, c, kExitQuestion, texts::kQuitQuestion, kPanelBackdrop);
  button(w, kExitYes, p, kCentre, {-150, 0}, {240, 90}, texts::kYes, pal::kDanger);
  button(w, kExitNo, p, kCentre, {150, 0}, {240, 90}, texts::kNo, pal::kGo);
  hidden(p);
}

}  // namespace

void buildMenuLayout(vm::World& w) {
  vm::GameObject& c = canvas(w, kCanvas);
  splash(w, c);

  // The menu proper covers the splash once the splash has run.
  vm::GameObject& m = fill(w, kMainMenu, c);
  image(m, pal::kMenuBackground, true);
  menuProper(w, m);
  settings(w, m);
  textPanel(w, m, kInfoPanel, kInfoTitle, texts::kInfo, kInfoText, texts::kInfoBody, kInfoClose);
  textPanel(w, m, kAboutPanel, kAboutTitle, texts::kAbout, kAboutText, texts::kAboutBody,
            kAboutClose);
  namePanel(w, m);
  buildBadgeBoard(w, m);
  hidden(m);

  // The back key can ask to quit at any time, so the confirmation lies over everything.
  exitPanel(w, c);

  buildAchievementHolder(w);
  buildVideoAdsHolder(w);
  w.create(panels::kVexaAdvertisement);
  addAdComponents(w);
  addStartVolumes(buildSounds(w, menuSoundClips()), menuSoundClips());
}

void buildMenuScene(vm::World& w) {
  buildMenuLayout(w);
  wireMenu(w);
}

void registerMenuScenes() {
  vm::SceneManager::registerScene(scene_names::kMenuIndex, scene_names::kMenu, buildMenuScene);
  vm::SceneManager::registerScene(scene_names::kSelectIndex, scene_names::kSelect,
                                  buildSelectScene);
}

}  // namespace scenes
