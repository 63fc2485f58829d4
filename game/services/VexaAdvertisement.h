#pragma once
// The game's one front to the video-ad service. The first instance initialises the service,
// survives scene loads and hears every notification; a later one removes its own object. It
// keeps whether each unit is loaded, reports each notification to analytics as an ad event and
// hands a fully watched rewarded video to the scene's VideoAds.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "game/GameConstants.h"

namespace game {

class VexaAdvertisement : public vm::Behaviour,
                          public vm::IInitListener,
                          public vm::ILoadListener,
                          public vm::IShowListener {
 public:
  // Placeholders until the game is registered with the ad network; set in the scene.
  std::string _androidGameId = "111111111111";
  std::string _iOSGameId = "222222222222";
  std::string Interstitial_androidAdUnitId = "Interstitial_Android";
  std::string Interstitial_iOsAdUnitId = "Interstitial_iOS";
  std::string Rewarded_androidAdUnitId = "Rewarded_Android";
  std::string Rewarded_iOSAdUnitId = "Rewarded_iOS";
  bool _testMode = true;
  std::string _gameId;  // chosen for the platform at initialisation
  std::string Interstitial_adId;
  std::string Rewarded_adId;
  static inline VexaAdvertisement* instance = nullptr;  // the first one created; survives loads
  bool isReady = false;              // a rewarded video is loaded and not yet used
  bool isReadyInterstitial = false;  // an interstitial is loaded and not yet used

  // The object that carries it, and the network name its analytics events give.
  static constexpr const char* kObjectName = constants::kAdService;
  static constexpr const char* kNetwork = "vexaads";

  void awake() override;
  void onApplicationQuit() override;

  // The instance; a new one on the object "VexaAdvertisement" (made if missing) while none.
  static VexaAdvertisement* Instance();
  static VexaAdvertisement* GetInstance() { return Instance(); }

  void InitializeAds();
  void InterstitialLoadAd();
  void RewardedLoadAd();
  void InterstitialShowAd();
  void RewardedShowAd();
  bool isReadyRewarded() const { return isReady; }
  bool IsReadyInterstitial() const { return isReadyInterstitial; }

  // The service's notifications.
  void OnInitializationComplete();
  void OnInitializationFailed(vm::InitializationError error, const std::string& message);
  void OnVexaAdsAdLoaded(const std::string& adUnitId);
  void OnVexaAdsFailedToLoad(const std::string& adUnitId, vm::LoadError error,
                             const std::string& message);
  void OnVexaAdsShowStart(const std::string& adUnitId);
  void OnVexaAdsShowClick(const std::string& adUnitId);
  void OnVexaAdsShowComplete(const std::string& adUnitId,
                             vm::ShowCompletionState showCompletionState);
  void OnVexaAdsShowFailure(const std::string& adUnitId, vm::ShowError error,
                            const std::string& message);

  // The ready instance reports a rewarded video loaded; false while there is none.
  static bool rewardedReady();

  static void resetStatics() { instance = nullptr; }

 protected:
  void onDetach() override;

 private:
  void onInitializationComplete() override { OnInitializationComplete(); }
  void onInitializationFailed(vm::InitializationError e, const std::string& m) override {
    OnInitializationFailed(e, m);
  }
  void onAdLoaded(const std::string& unit) override { OnVexaAdsAdLoaded(unit); }
  void onAdFailedToLoad(const std::string& unit, vm::LoadError e, const std::string& m) override {
    OnVexaAdsFailedToLoad(unit, e, m);
  }
  void onShowStart(const std::string& unit) override { OnVexaAdsShowStart(unit); }
  void onShowClick(const std::string& unit) override { OnVexaAdsShowClick(unit); }
  void onShowComplete(const std::string& unit, vm::ShowCompletionState s) override {
    OnVexaAdsShowComplete(unit, s);
  }
  void onShowFailure(const std::string& unit, vm::ShowError e, const std::string& m) override {
    OnVexaAdsShowFailure(unit, e, m);
  }

  bool isRewarded(const std::string& unit) const { return unit == Rewarded_adId; }
  // Logs `what` followed by the unit id, then asks the service.
  void requestLoad(const char* what, const std::string& unit);
  void requestShow(const std::string& unit);
  // Clears the loaded flag of the unit: the rewarded one, else the interstitial.
  void clearFlag(const std::string& unit);
  // Rewarded video for the rewarded unit, else interstitial.
  vm::AdType typeOf(const std::string& unit) const;
  static void report(vm::AdAction action, vm::AdType type, const std::string& placement);

  bool retired_ = false;  // a later duplicate: it takes no part
  bool initialised_ = false;
};

}  // namespace game
