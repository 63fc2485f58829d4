/*
 * Runs the scene's ads through VexaAdvertisement::Instance(): loadAds requests both units, and
 * ShowVideo plays the rewarded one or swaps the watch-video buttons for the retry buttons.
 * Failures waiting for a video are static flags in cTimer, MainGamePlay and SpeedLimit;
 * OnAdFinished reads each one, continues that failure and clears the flag. The continue takes
 * effect only if MainCam and TrainCam carry those components.
 */
#include "game/services/VideoAds.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/Lookup.h"
#include "game/RunEvents.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteControls.h"
#include "game/services/RewardLimit.h"
#include "game/services/VexaAdvertisement.h"
#include "game/speed/SpeedLimit.h"

namespace game {

namespace {

constexpr float kInterstitialLoadDelay = 0.1f;  // seconds after the scene starts
constexpr float kRewardedLoadDelay = 0.3f;      // seconds after that

void say(vm::Text* line, const char* text) {
  if (line) line->setText(text);
}

}  // namespace

void VideoAds::awake() {
  isAdAvailable = true;
  isNetConnected = true;
}

void VideoAds::start() {
  vm::World& world = gameObject().world();
  errorMsg = lookUp(world, constants::kErrorMsg);
  VexaAdvertisementgO = lookUp(world, VexaAdvertisement::kObjectName);
  startCoroutine(loadAds());
}

// The waits add up: the interstitial is requested about 0.1 s after start, the rewarded video at
// about 0.1 + 0.3 = 0.4 s.
vm::Routine VideoAds::loadAds() {
  co_await vm::waitForSeconds(kInterstitialLoadDelay);
  VexaAdvertisement::Instance()->InterstitialLoadAd();
  co_await vm::waitForSeconds(kRewardedLoadDelay);
  VexaAdvertisement::Instance()->RewardedLoadAd();
}

// When the video plays, the early return leaves texts and buttons untouched. The two refusals
// differ in message and in isNetConnected, then share the derailment panel's button swap at the
// end.
void VideoAds::ShowVideo() {
  if (vm::Application::internetReachability() != vm::NetworkReachability::NotReachable) {
    isNetConnected = true;
    VexaAdvertisement* ads = VexaAdvertisement::Instance();
    if (ads->isReadyRewarded()) {
      ads->RewardedShowAd();
      return;
    }
    say(rewardText, kNotAvailable);
    say(rewardTextEx, kNotAvailable);
    route::show(rewardsBtn, false);
    route::show(IntBtn, true);
  } else {
    say(rewardText, kNoInternet);
    route::show(rewardsBtn, false);
    route::show(IntBtn, true);
    isNetConnected = false;
    say(rewardTextEx, kNoInternet);
  }
  route::show(rewardsBtnEx, false);
  route::show(IntBtnEx, true);
}

void VideoAds::OnAdFinished() {
  if (errorMsg)
    if (auto* text = errorMsg->getComponent<vm::Text>()) text->setText("");
  // Each flag is cleared even when the camera or component is null, so a later video cannot replay
  // an old continue.
  if (cTimer::timeUpReward) {
    if (MainCam)
      if (auto* timer = MainCam->getComponent<cTimer>()) timer->AddTime();
    cTimer::timeUpReward = false;
  }
  if (MainGamePlay::explodedReward) {
    vm::Debug::log("ResumeFromStation Rewarded");
    announce(RunEvent::Continued, 0, reward::kCrash);
    if (TrainCam)
      if (auto* route = TrainCam->getComponent<MainGamePlay>()) route->ResumeFromStation();
    MainGamePlay::explodedReward = false;
  } else {
    vm::Debug::log("ResumeFromStation Not Rewarded");
  }
  if (SpeedLimit::rewardPunched) {
    if (TrainCam)
      if (auto* limits = TrainCam->getComponent<SpeedLimit>()) limits->ResumePunched();
    SpeedLimit::rewardPunched = false;
  }
}

void VideoAds::ShowInterstitial() {
  VexaAdvertisement::Instance()->InterstitialShowAd();
  vm::Debug::log("Ads Showing");
}

void VideoAds::ExitGame() {
  if (VexaAdvertisement::Instance()->IsReadyInterstitial()) {
    ShowInterstitial();
    // The quit runs on its own delay and does not wait for word that the ad has closed.
    invoke(&VideoAds::ActualExit, kExitDelay);
  } else {
    vm::Application::quit();
  }
}

void VideoAds::ActualExit() {
  vm::Application::quit();
}

}  // namespace game
