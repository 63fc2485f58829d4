/*
 * Pauses, resumes and leaves the driving scene, from the back key or from panel buttons. pause()
 * swaps the panel in and silences the listener at once, while pauseAd() stops time a moment later;
 * resume() undoes both. Neither acts while a reward offer is up. Time scale and listener volume
 * are global, so the exits to the menu and to level selection set both back to 1.
 */
#include "game/frontend/Buttons.h"

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/Lookup.h"
#include "game/audio/AudioManager.h"
#include "game/frontend/MainMenuFlags.h"
#include "game/progress/Achievements.h"
#include "game/progress/SceneIndex.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteAds.h"
#include "game/route/RouteControls.h"
#include "game/speed/SpeedLimit.h"

namespace game {

namespace {

using route::show;

constexpr std::string_view kBlankLine = " ";
constexpr std::string_view kPauseAdLog = "Show ads on pause";

bool active(const vm::GameObject* o) {
  return o && o->activeInHierarchy();
}

}  // namespace

void Buttons::awake() {
  // The flag is static and may still be cleared from an earlier run of the scene, so each creation
  // raises it again.
  isCamCountAnim = true;
}

void Buttons::start() {
  videoAdsObj = lookUp(gameObject().world(), constants::kVideoAds);
}

void Buttons::update() {
  const bool back = vm::Input::getKeyUp(vm::Key::Back);
  if (!isCamCountAnim && banner) {
    // The panel's visibility decides what the key means, and the else keeps one release from both
    // resuming and pausing.
    if (banner->activeInHierarchy() && back)
      resume();
    else if (back)
      pause();
  }
  if (active(GO) && back) {
    // The same key release may just have called pause() above, so the panel is hidden again before
    // leaving.
    show(banner, false);
    leaveTo(scene_index::kSelect);
  }
  if (active(LevelComplete) && back) {
    show(banner, false);
    leaveTo(scene_index::kMenu);
  }
}

void Buttons::leaveTo(int scene) {
  scene_index::load(scene);
  vm::AudioListener::setVolume(1);
  vm::Time::setTimeScale(1);
}

bool Buttons::offerUp() const {
  // Any one of the three offers is enough to block both pause() and resume().
  return cTimer::timeUpReward || MainGamePlay::explodedReward || SpeedLimit::rewardPunched;
}

void Buttons::pause() {
  if (offerUp()) return;
  show(pauseBtn, false);
  show(resumeBtn, true);
  show(banner, true);
  // With no tips the label keeps its text; with three, the index drawn is 0, 1 or 2.
  if (RandomText && !RandText.empty())
    RandomText->setText(RandText[static_cast<std::size_t>(
        vm::Random::range(0, static_cast<int>(RandText.size())))]);
  AudioManager::isPause = true;
  if (keepeye) keepeye->setText(kBlankLine);
  vm::AudioListener::setVolume(0);
  if (TrainCam)
    if (auto* route = TrainCam->getComponent<MainGamePlay>()) route->disableUI();
  vm::Debug::log(kPauseAdLog);
  startCoroutine(pauseAd());
}

// The game runs on for a moment; the freeze comes with the interstitial.
vm::Routine Buttons::pauseAd() {
  // This wait runs on game time, so it has to come before the time scale drops to 0; the other way
  // round it would not finish.
  co_await vm::waitForSeconds(kPauseAdDelay);
  route::showInterstitial(videoAdsObj);
  vm::Time::setTimeScale(0);
}

void Buttons::resume() {
  // The same guard as in pause(), so a press cannot restart time underneath an offer.
  if (offerUp()) return;
  vm::Time::setTimeScale(1);
  show(resumeBtn, false);
  show(pauseBtn, true);
  show(banner, false);
  AudioManager::isPause = false;
  if (keepeye) keepeye->setText(kKeepEye);
  vm::AudioListener::setVolume(1);
  if (TrainCam)
    if (auto* route = TrainCam->getComponent<MainGamePlay>()) route->enableUI();
}

// The pause panel's ways out also give back the sound the pause took.
void Buttons::HomePlayBtn() {
  vm::Time::setTimeScale(1);
  scene_index::load(scene_index::kMenu);
  MainMenuFlags::isSplash = true;
  vm::AudioListener::setVolume(1);
}

void Buttons::LevelSelectBtn() {
  vm::Time::setTimeScale(1);
  scene_index::load(scene_index::kSelect);
  vm::AudioListener::setVolume(1);
}

void Buttons::BackButton() {
  scene_index::load(GameLevel);
}

// The timer-mode scores are the one thing reset by this call.
void Buttons::ResetAllGameData() {
  resetTimerModeScores();
}

}  // namespace game
