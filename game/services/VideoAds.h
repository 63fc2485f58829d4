#pragma once
// The ads of one scene: it asks for both units as the scene starts, plays a rewarded video for
// the watch-video buttons (or says why it cannot), continues the run that failed once such a
// video has been watched, shows interstitials and quits the game through one.
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/services/VideoAdsFlags.h"

namespace vm {
class GameObject;
class Text;
}  // namespace vm

namespace game {

class VideoAds : public vm::Behaviour, public VideoAdsFlags {
 public:
  vm::GameObject* MainCam = nullptr;   // carries cTimer
  vm::GameObject* TrainCam = nullptr;  // carries MainGamePlay and SpeedLimit
  bool isInterstitialAdAvailable = true;
  vm::Text* rewardText = nullptr;        // message line of the time-up and continue panels
  vm::GameObject* IntBtn = nullptr;      // their retry button
  vm::GameObject* rewardsBtn = nullptr;  // their watch-video button
  vm::Text* rewardTextEx = nullptr;      // the same three on the derailment panel
  vm::GameObject* IntBtnEx = nullptr;
  vm::GameObject* rewardsBtnEx = nullptr;
  vm::GameObject* errorMsg = nullptr;             // "errorMsg", found at start
  vm::GameObject* VexaAdvertisementgO = nullptr;  // "VexaAdvertisement", found at start

  static constexpr const char* kNoInternet = "No Internet for Reward, Retry";
  static constexpr const char* kNotAvailable = "Rewarded Video Not Available.";
  static constexpr float kExitDelay = 0.1f;  // seconds the interstitial gets before quitting

  void awake() override;
  void start() override;

  // The watch-video buttons.
  void ShowVideo();
  // A rewarded video was watched to its end: each waiting failure continues.
  void OnAdFinished();
  void ShowInterstitial();
  // The quit button.
  void ExitGame();
  void ActualExit();
  void OnAdNotFinished() {}
  void showads() {}

  static void resetStatics() { resetVideoAdsFlags(); }

 private:
  vm::Routine loadAds();
};

}  // namespace game
