#include "scenes/builders/SelectScene.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/SelectWiring.h"
#include "scenes/builders/SoundWiring.h"
#include "scenes/builders/Sounds.h"

namespace scenes {

namespace {

using namespace ui;
namespace pal = ui::palette;
using namespace selection;

constexpr vm::Vec2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottomLeft{0, 0};

vm::GameObject& hidden(vm::GameObject& o) {
  o.setActive(false);
  return o;
}

// A padlock in the button's top right corner: a body under a shackle of three bars.
void padlock(vm::World& w, const char* name, vm::GameObject& b) {
  constexpr vm::Color kShackle{0.85f, 0.85f, 0.9f, 1};
  const std::string n = name;
  vm::GameObject& lock = node(w, name, b, {1, 1}, {-12, -10}, {44, 50});
  auto part = [&](const char* what, vm::Vec2 anchor, vm::Vec2 at, vm::Vec2 size, vm::Color c) {
    image(node(w, (n + what).c_str(), lock, anchor, at, size), c, false);
  };
  part("Body", {0.5f, 0}, {0, 0}, {44, 30}, pal::kGold);
  part("ShackleLeft", {0, 1}, {8, 0}, {6, 22}, kShackle);
  part("ShackleRight", {1, 1}, {-8, 0}, {6, 22}, kShackle);
  part("ShackleTop", {0.5f, 1}, {0, 0}, {28, 6}, kShackle);
  part("Keyhole", {0.5f, 0}, {0, 9}, {6, 10}, {0.2f, 0.15f, 0.05f, 1});
}

// Four level buttons in line order, two by two; each locked one carries a lock mark.
void levelPanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p = modal(w, kLevelSelect, c, kTitle, texts::kChooseLine, pal::kMenuBackground);
  label(w, kModeCaption, p, kTop, {0, -150}, {600, 44}, texts::kTimerMode, 32, pal::kGold);

  constexpr vm::Vec2 kCells[] = {{-210, 60}, {210, 60}, {-210, -120}, {210, -120}};
  constexpr vm::Color kLineColours[] = {pal::kPurple, pal::kGreen, pal::kPurple, pal::kGreen};
  for (int i = 0; i < 4; ++i) {
    vm::Button& b = button(w, kLevelButtons[i], p, kCentre, kCells[i], {380, 140},
                           texts::kLineTitles[i], kLineColours[i], 32);
    if (i == 0) continue;  // level 1 is always open
    b.interactable = false;
    padlock(w, kLevelLocks[i - 1], b.gameObject());
  }
  button(w, kBackToMode, p, kBottomLeft, {30, 30}, {220, 80}, texts::kModes, pal::kNeutral);
}

// Shown over the level panel until a mode is chosen.
void modePanel(vm::World& w, vm::GameObject& c) {
  vm::GameObject& p =
      modal(w, kModeSelect, c, kModeTitle, texts::kChooseMode, pal::kMenuBackground);
  button(w, kTimerModeButton, p, kCentre, {-210, 0}, {360, 140}, texts::kTimerMode, pal::kButton,
         36);
  button(w, kFreeModeButton, p, kCentre, {210, 0}, {360, 140}, texts::kFreeMode, pal::kGo, 36);
  button(w, kModeBack, p, kBottomLeft, {30, 30}, {220, 80}, texts::kBack, pal::kNeutral);
}

// The loading screen and the pieces the selection shows over it one by one.
void loadingScreen(vm::World& w, vm::GameObject& c) {
  vm::GameObject& bg = fill(w, kLoadingScreen, c);
  image(bg, pal::kSplash, true);
  hidden(bg);

  hidden(
      label(w, kLoadingCaption, c, kCentre, {0, 120}, {600, 60}, texts::kLoading, 44).gameObject());

  vm::GameObject& barObj = node(w, kLoadingProgress, c, kCentre, {0, 20}, {800, 36});
  auto& bar = barObj.addComponent<vm::Slider>();
  bar.interactable = false;  // a display, not a control
  bar.targetGraphic = &image(barObj, pal::kBox, true);
  vm::GameObject& fillObj = fill(w, kLoadingProgressFill, barObj);
  image(fillObj, pal::kGo, false);
  bar.fillRect = fillObj.getComponent<vm::RectTransform>();
  // A handle that draws nothing: a display shows no knob to drag, only its fill.
  bar.handleRect = node(w, kLoadingProgressHandle, barObj, {0, 0.5f}, {0, 0}, {0, 36})
                       .getComponent<vm::RectTransform>();
  bar.setValueWithoutNotify(0);
  hidden(barObj);

  hidden(label(w, kLoadingPercent, c, kCentre, {0, -40}, {300, 50}, texts::kNoProgress, 36)
             .gameObject());
  hidden(
      label(w, kLoadingTip, c, kCentre, {0, -160}, {1000, 60}, texts::kTips[0], 28, pal::kDimText)
          .gameObject());
}

}  // namespace

void buildSelectLayout(vm::World& w) {
  vm::GameObject& c = canvas(w, kCanvas);
  levelPanel(w, c);
  modePanel(w, c);
  loadingScreen(w, c);
  addStartVolumes(buildSounds(w, selectSoundClips()), selectSoundClips());
}

void buildSelectScene(vm::World& w) {
  buildSelectLayout(w);
  wireSelect(w);
}

}  // namespace scenes
