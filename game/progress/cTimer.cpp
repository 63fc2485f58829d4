#include "game/progress/cTimer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/Lookup.h"
#include "game/PanelShow.h"
#include "game/RunEvents.h"
#include "game/audio/SoundController.h"
#include "game/progress/ClockFace.h"
#include "game/progress/LoadingScreen.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteControls.h"
#include "game/services/RewardLimit.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"
#include "game/track/SplineInterpolator.h"

namespace game {

namespace {

constexpr float kDisplayInterval = 0.2f;  // seconds between clock refreshes
constexpr float kRewardCooldown = 5;      // seconds before a second grant is refused
constexpr int kSelectionScene = 1;

}  // namespace

void cTimer::awake() {
  isRewardCounter = true;
  timeUpReward = false;
  timeLeft = kFirstLeg;
  if (LoadingScreen::isFreeMode) {
    if (OnScreenTimer) OnScreenTimer->gameObject().setActive(false);
    if (TimerText) TimerText->setText(kNoClock);
  }
}

void cTimer::start() {
  vm::World& world = gameObject().world();
  TrainCam = lookUp(world, constants::kTrainRig);
  sctlr = TrainCam ? TrainCam->getComponent<SoundController>() : nullptr;
  videoAdsObj = lookUp(world, constants::kVideoAds);
  VexaAdvertisementgO = lookUp(world, VexaAdvertisement::kObjectName);
}

void cTimer::update() {
  countdownStep(false);
}

void cTimer::startTimer(float from) {
  if (LoadingScreen::isFreeMode) return;
  stop = false;
  timeLeft = from;
  announce(RunEvent::Timer, static_cast<int>(std::lround(from)), "start");
  countdownStep(true);
  // One display at a time: a restart replaces the one a time-up left waiting.
  if (display_) stopCoroutine(display_);
  display_ = startCoroutine(display());
}

void cTimer::countdownStep(bool restart) {
  if (stop) return;
  timeLeft -= vm::Time::deltaTime();
  const clock::Reading face = clock::read(timeLeft);
  minutes = face.minutes;
  seconds = face.seconds;
  bool timeUp = false;
  if (timeLeft <= 0) {
    // Out of time (exactly none left counts too, so that a frozen frame cannot repeat it).
    stop = true;
    minutes = 0;
    seconds = 0;
    timeUp = true;
  } else if (seconds == 0 && timeAdded && restart) {
    // An exact minute left at AddTime's own restart: the time-up path returns at once there,
    // and AddTime stops the sound it provokes. Any other whole minute (a resume after a crash,
    // the rest of the frozen frame in which the video ended) is not a time-up, so no sound
    // starts again after that stop.
    timeUp = true;
  }
  if (timeUp) {
    TimeUP();
    MainGamePlay::timeup = true;
    if (sctlr) sctlr->TimeUPSounds();
  }
  if (OnScreenTimer)
    OnScreenTimer->gameObject().setActive(minutes == 0 && seconds <= kCountdownShownFrom);
}

vm::Routine cTimer::display() {
  while (!stop) {
    const std::string face = clock::text(minutes, seconds);
    if (TimerText) TimerText->setText(face);
    if (OnScreenTimer) OnScreenTimer->setText(face);
    co_await vm::waitForSeconds(kDisplayInterval);
  }
  display_ = 0;
}

void cTimer::hideUnhideCDTimer() {
  if (OnScreenTimer) OnScreenTimer->gameObject().setActive(false);
}

void cTimer::TimeUP() {
  if (timeAdded) return;
  timeUpReward = true;
  route::setInteractable(sliderA, false);
  vm::Time::setTimeScale(0);
  route::setInteractable(stopBtn, false);
  if (isRewardCounter) {
    MainGamePlay::rewardCounter += 1;
    isRewardCounter = false;
  }
  announce(RunEvent::Failure, MainGamePlay::rewardCounter, reward::kTimeUp);
  auto* ads =
      VexaAdvertisementgO ? VexaAdvertisementgO->getComponent<VexaAdvertisement>() : nullptr;
  switch (reward::offerFor(MainGamePlay::rewardCounter, ads && ads->isReady)) {
    case reward::Offer::LimitReached:
      showPanel(TU, true);
      if (rewardText) rewardText->setText(reward::kLimitReached);
      route::show(InterstitialBtn, true);
      break;
    case reward::Offer::Video:
      showPanel(SaveMe, true);
      showPanel(TU, false);
      route::show(InterstitialBtn, false);
      break;
    case reward::Offer::Retry:
      showPanel(TU, true);
      route::show(RewardBtn, false);
      route::show(InterstitialBtn, true);
      break;
  }
  SplineInterpolator::isLerpZero = true;
}

void cTimer::AddTime() {
  if (isRewardVideoAvailable) {
    timeAdded = true;
    vm::Time::setTimeScale(1);
    timeLeft = kExtraTime;
    timeLeft1 = kExtraTime;
    startTimer(kExtraTime);
    showPanel(TU, false);
    route::setInteractable(sliderA, true);
    if (sliderA) sliderA->setValue(0);
    route::setInteractable(stopBtn, true);
    if (TrainCam)
      if (auto* route = TrainCam->getComponent<MainGamePlay>()) route->enableUI();
    invoke(&cTimer::InitilizeRewardedVideo, kRewardCooldown);
    announce(RunEvent::Continued, 0, reward::kTimeUp);
    if (sctlr && SoundController::TimeupIndex >= 0 &&
        SoundController::TimeupIndex < static_cast<int>(sctlr->TimeupSounds.size()))
      if (vm::AudioSource* sound = sctlr->TimeupSounds[SoundController::TimeupIndex]) sound->stop();
  } else {
    // A second grant in one scene: an interstitial, and back to the selection.
    if (videoAdsObj)
      if (auto* ads = videoAdsObj->getComponent<VideoAds>()) ads->ShowInterstitial();
    vm::Engine::current().scenes().loadScene(kSelectionScene);
  }
  SplineInterpolator::isLerpZero = false;
}

void cTimer::InitilizeRewardedVideo() {
  timeAdded = false;
  isRewardVideoAvailable = false;
}

cTimer* cTimer::onMainCamera(const vm::World& world) {
  vm::GameObject* main = lookUpTag(world, vm::Camera::kMainCameraTag);
  return main ? main->getComponent<cTimer>() : nullptr;
}

}  // namespace game
