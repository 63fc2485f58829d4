/*
 * Runs the selection screen, from choosing a mode to entering a level. The mode lives in static
 * flags that outlive scene loads, so awake() picks up an earlier choice and start() then enables
 * the level buttons for it. timerMode() and freeMode() do both when the player chooses.
 * startLevel() raises the loading widgets and hands the scene change to the loading() coroutine,
 * which updates the bar and text until the new scene may take over.
 */
#include "game/progress/LoadingScreen.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/MenuTexts.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneIndex.h"
#include "game/route/RouteControls.h"

namespace game {

namespace {

using route::show;

constexpr std::string_view kTimerCaption = menu_texts::kTimerMode;
constexpr std::string_view kFreeCaption = menu_texts::kFreeMode;
constexpr std::string_view kDone = "Done!";
constexpr float kLastPercentShown = 0.89f;
constexpr std::array<std::string_view, 4> kStartedEvents = {
    "Game Level L1 Started", "Game Level L2 Started", "Game Level L3 Started",
    "Game Level L4 Started"};

void caption(vm::Text* label, std::string_view s) {
  if (label) label->setText(s);
}

void showOwner(vm::Component* c) {
  if (c) c->gameObject().setActive(true);
}

// Halves go to the even neighbour, as the percentage is rounded.
int percentOf(float value) {
  // 0.125 gives 12.5, shown as 12; 0.375 gives 37.5, shown as 38.
  return static_cast<int>(std::nearbyint(value * 100.0f));
}

}  // namespace

void LoadingScreen::awake() {
  // A flag still set from an earlier visit skips the mode panel. This branch clears isTimerMode,
  // so if both flags are up free mode wins and the next branch does not run.
  if (isFreeMode) {
    show(modeSelect, false);
    isFreeMode = true;
    isTimerMode = false;
    caption(modes, kFreeCaption);
  }
  if (isTimerMode) {
    show(modeSelect, false);
    isTimerMode = true;
    isFreeMode = false;
    caption(modes, kTimerCaption);
  }
}

void LoadingScreen::start() {
  refreshButtons();
}

void LoadingScreen::refreshButtons() {
  CryptograpicEncryption::installKeys();
  // Each button opens on the score of the level before it: i = 0 is ButtonL2 and asks for the L1
  // score of the chosen mode. isFreeMode must therefore be settled before this call.
  const auto& keys = isFreeMode ? prefkeys::kFreeModeScores : prefkeys::kTimerModeScores;
  const std::array<vm::Button*, 3> buttons = {ButtonL2, ButtonL3, ButtonL4};
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->interactable = CryptograpicEncryption::HasKey(keys[i]);
}

void LoadingScreen::timerMode() {
  show(modeSelect, false);
  isFreeMode = false;
  caption(modes, kTimerCaption);
  isTimerMode = true;
  refreshButtons();
}

void LoadingScreen::freeMode() {
  show(modeSelect, false);
  isFreeMode = true;
  isTimerMode = false;
  caption(modes, kFreeCaption);
  refreshButtons();
}

void LoadingScreen::BackToMode() {
  show(modeSelect, true);
  isFreeMode = false;
}

void LoadingScreen::BackBtn() {
  scene_index::load(scene_index::kMenu);
}

void LoadingScreen::LoadLevel() {
  startLevel(1);
}
void LoadingScreen::LoadLevel2() {
  startLevel(2);
}
void LoadingScreen::LoadLevel3() {
  startLevel(3);
}
void LoadingScreen::LoadLevel4() {
  startLevel(4);
}

// `level` must be 1 to 4, as level - 1 indexes two four-entry tables unchecked; level 1 loads
// build index 2.
void LoadingScreen::startLevel(int level) {
  if (Click) Click->play();
  show(loadingScreenBG, true);
  showOwner(progBar);
  showOwner(loadingText);
  show(loadingtxt, true);
  if (level == 1) showOwner(RandomText);
  startCoroutine(loading(scene_index::kLevels[static_cast<std::size_t>(level - 1)]));
  // cTimer::TimeUP sets the scale to 0, and its way back to the selection scene does not raise it
  // again.
  vm::Time::setTimeScale(1);
  if (!RandText.empty() && RandomText)
    RandomText->setText(RandText[static_cast<std::size_t>(
        vm::Random::range(0, static_cast<int>(RandText.size())))]);
  if (modes) modes->gameObject().setActive(false);
  if (vm::Engine* e = vm::Engine::currentOrNull())
    e->services().analytics().progressionEvent(vm::ProgressionStatus::Start,
                                               kStartedEvents[static_cast<std::size_t>(level - 1)]);
}

vm::Routine LoadingScreen::loading(int buildIndex) {
  co_await vm::waitForSeconds(kLoadDelay);
  ao = vm::Engine::current().scenes().loadSceneAsync(buildIndex);
  // Holds the new scene back until the bar has been filled below.
  ao->allowSceneActivation = false;
  while (!ao->isDone) {
    if (progBar) progBar->setValue(ao->progress);
    if (loadingText) {
      if (ao->progress <= kLastPercentShown)
        loadingText->setText(std::to_string(percentOf(progBar ? progBar->value() : ao->progress)) +
                             "%");
      else
        loadingText->setText(kDone);
    }
    // An exact comparison: the held load has to rest at this very value, or activation is never
    // allowed and the loop keeps waiting.
    if (ao->progress == kHeldProgress) {
      if (progBar) progBar->setValue(1);
      ao->allowSceneActivation = true;
    }
    co_await vm::nextFrame();
  }
}

}  // namespace game
