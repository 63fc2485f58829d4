/*
 * Passes load and show requests to the ad service with this object as listener, and turns what the
 * service reports back into run events, log lines, loaded flags and analytics events.
 * InitializeAds must run first, because it picks the unit ids that the requests use and that
 * isRewarded compares against. A unit id other than the rewarded one is treated as the
 * interstitial. Completed initialisation loads nothing by itself, so the first load of each unit
 * has to be requested by a caller.
 */
#include "game/services/VexaAdvertisement.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "game/GameConstants.h"
#include "game/Lookup.h"
#include "game/RunEvents.h"
#include "game/services/VideoAds.h"

namespace game {

namespace {

constexpr const char* kRewardedPlacement = "Rewarded ID";
constexpr const char* kInterstitialPlacement = "Interstitial ID";

vm::AdService& service() {
  return vm::Engine::current().services().ads();
}

// How a show ended, as the run's events name it.
const char* endOf(vm::ShowCompletionState s) {
  switch (s) {
    case vm::ShowCompletionState::COMPLETED:
      return "completed";
    case vm::ShowCompletionState::SKIPPED:
      return "skipped";
    case vm::ShowCompletionState::UNKNOWN:
      break;
  }
  // UNKNOWN leaves the switch instead of returning, so it shares this answer with a value outside
  // the listed states.
  return "undetermined";
}

std::string failure(const char* what, const std::string& unit, const char* error,
                    const std::string& message) {
  // Adding the std::string unit to the plain C string makes the whole sum a std::string. A failed
  // load reads, for example, "Error loading Ad Unit Rewarded_Android: " followed by the error, " -
  // " and the message.
  return what + unit + ": " + error + " - " + message;
}

}  // namespace

// A second instance marks itself retired and destroys its object before it touches the ad service.
// For the instance that stays, initialised_ keeps a repeated call from setting up the service
// twice.
void VexaAdvertisement::awake() {
  if (instance && instance != this) {
    retired_ = true;
    gameObject().world().destroy(gameObject());
    return;
  }
  instance = this;
  if (initialised_) return;
  initialised_ = true;
  gameObject().dontDestroyOnLoad();
  InitializeAds();
}

void VexaAdvertisement::onDetach() {
  // Cleared only by the instance it points to, so a duplicate going away leaves the first one in
  // place.
  if (instance == this) instance = nullptr;
  if (vm::Engine* e = vm::Engine::currentOrNull()) {
    vm::AdService& ads = e->services().ads();
    // Each cast selects one of the three listener bases, so all three registrations of this object
    // are cancelled before it goes.
    ads.cancelNotifications(static_cast<const vm::IInitListener*>(this));
    ads.cancelNotifications(static_cast<const vm::ILoadListener*>(this));
    ads.cancelNotifications(static_cast<const vm::IShowListener*>(this));
  }
}

void VexaAdvertisement::onApplicationQuit() {
  // A retired duplicate stays silent, so that the quit is not reported a second time.
  if (retired_) return;
  vm::Engine::current().services().analytics().progressionEvent(vm::ProgressionStatus::Complete,
                                                                "GameEnds On Quit");
}

// Looks for an object already bearing the name before creating one. The pointer is set here as
// well as in awake, so it holds whether or not addComponent has already run awake; a later awake
// accepts it, since it compares equal to this.
VexaAdvertisement* VexaAdvertisement::Instance() {
  if (instance) return instance;
  vm::World& world = vm::Engine::current().world();
  vm::GameObject* holder = world.find(kObjectName);
  if (!holder) holder = &world.create(kObjectName);
  VexaAdvertisement& added = holder->addComponent<VexaAdvertisement>();
  instance = &added;
  return instance;
}

// Reads the pointer and not Instance(), so that merely asking never creates the object.
bool VexaAdvertisement::rewardedReady() {
  return instance && instance->isReadyRewarded();
}

void VexaAdvertisement::InitializeAds() {
  // Every platform but iOS takes the Android ids, the desktop included. All three are chosen
  // before the service is initialised, since its notifications are matched against them.
  const bool ios = vm::Application::platform() == vm::RuntimePlatform::IPhonePlayer;
  _gameId = ios ? _iOSGameId : _androidGameId;
  Interstitial_adId = ios ? Interstitial_iOsAdUnitId : Interstitial_androidAdUnitId;
  Rewarded_adId = ios ? Rewarded_iOSAdUnitId : Rewarded_androidAdUnitId;
  service().initialize(_gameId, _testMode, this);
}

void VexaAdvertisement::requestLoad(const char* what, const std::string& unit) {
  // Announced before the service is called, so "load" precedes its "loaded" or "load-failed" even
  // if the service answers within the call.
  announce(RunEvent::Ad, 0, "load", unit);
  vm::Debug::log(what + unit);
  service().load(unit, this);
}

void VexaAdvertisement::requestShow(const std::string& unit) {
  announce(RunEvent::Ad, 0, "show", unit);
  vm::Debug::log("Showing Ad: " + unit);
  service().show(unit, this);
}

void VexaAdvertisement::InterstitialLoadAd() {
  requestLoad("Interstitial Loading Ad: ", Interstitial_adId);
}

void VexaAdvertisement::RewardedLoadAd() {
  requestLoad("Rewarded Loading Ad: ", Rewarded_adId);
}

void VexaAdvertisement::InterstitialShowAd() {
  requestShow(Interstitial_adId);
}

void VexaAdvertisement::RewardedShowAd() {
  requestShow(Rewarded_adId);
}

vm::AdType VexaAdvertisement::typeOf(const std::string& unit) const {
  return isRewarded(unit) ? vm::AdType::RewardedVideo : vm::AdType::Interstitial;
}

void VexaAdvertisement::report(vm::AdAction action, vm::AdType type, const std::string& placement) {
  vm::Engine::current().services().analytics().adEvent(action, type, kNetwork, placement);
}

void VexaAdvertisement::clearFlag(const std::string& unit) {
  if (isRewarded(unit))
    isReady = false;
  else
    isReadyInterstitial = false;
}

void VexaAdvertisement::OnInitializationComplete() {
  vm::Debug::log("Vexa Ads initialization complete.");
}

void VexaAdvertisement::OnInitializationFailed(vm::InitializationError error,
                                               const std::string& message) {
  vm::Debug::log(std::string("Vexa Ads Initialization Failed: ") + vm::toString(error) + " - " +
                 message);
}

void VexaAdvertisement::OnVexaAdsAdLoaded(const std::string& adUnitId) {
  announce(RunEvent::Ad, 0, "loaded", adUnitId);
  if (isRewarded(adUnitId)) {
    isReady = true;
    vm::Debug::log("Ad Loaded: reward " + adUnitId);
    // Analytics gets a fixed placement name for a load, while the other notifications pass the
    // unit id.
    report(vm::AdAction::Loaded, vm::AdType::RewardedVideo, kRewardedPlacement);
  } else {
    vm::Debug::log("Ad Loaded: Interstitial " + adUnitId);
    isReadyInterstitial = true;
    report(vm::AdAction::Loaded, vm::AdType::Interstitial, kInterstitialPlacement);
  }
}

void VexaAdvertisement::OnVexaAdsFailedToLoad(const std::string& adUnitId, vm::LoadError error,
                                              const std::string& message) {
  announce(RunEvent::Ad, 0, "load-failed", adUnitId);
  vm::Debug::log(failure("Error loading Ad Unit ", adUnitId, vm::toString(error), message));
  clearFlag(adUnitId);
  // Reported as a failed show of a rewarded video, whichever unit it was.
  report(vm::AdAction::FailedShow, vm::AdType::RewardedVideo, adUnitId);
}

// The loaded flag is left alone when a show starts; a click or a failed show clears it.
void VexaAdvertisement::OnVexaAdsShowStart(const std::string& adUnitId) {
  announce(RunEvent::Ad, 0, "start", adUnitId);
  vm::Debug::log(isRewarded(adUnitId) ? "Rewarded ads showing" : "Interstitial ads showing");
  report(vm::AdAction::Show, typeOf(adUnitId), adUnitId);
}

void VexaAdvertisement::OnVexaAdsShowClick(const std::string& adUnitId) {
  announce(RunEvent::Ad, 0, "click", adUnitId);
  clearFlag(adUnitId);
  report(vm::AdAction::Clicked, typeOf(adUnitId), adUnitId);
}

void VexaAdvertisement::OnVexaAdsShowFailure(const std::string& adUnitId, vm::ShowError error,
                                             const std::string& message) {
  announce(RunEvent::Ad, 0, "show-failed", adUnitId);
  vm::Debug::log(failure("Error showing Ad Unit ", adUnitId, vm::toString(error), message));
  clearFlag(adUnitId);
  report(vm::AdAction::FailedShow, typeOf(adUnitId), adUnitId);
}

void VexaAdvertisement::OnVexaAdsShowComplete(const std::string& adUnitId,
                                              vm::ShowCompletionState showCompletionState) {
  announce(RunEvent::Ad, 0, endOf(showCompletionState), adUnitId);
  // A reward needs both the rewarded unit and a show watched to its end.
  if (isRewarded(adUnitId) && showCompletionState == vm::ShowCompletionState::COMPLETED) {
    vm::Debug::log("Vexa Ads Rewarded Ad Completed");
    // Cleared before VideoAds is told, so whatever it runs sees no video ready until a new one has
    // loaded.
    isReady = false;
    // Either lookup may find nothing, as in a scene without VideoAds. Nothing is continued then,
    // but the reward is still announced and reported and the next video requested.
    if (vm::GameObject* holder = lookUp(vm::Engine::current().world(), constants::kVideoAds))
      if (auto* ads = holder->getComponent<VideoAds>()) ads->OnAdFinished();
    announce(RunEvent::Ad, 0, "reward", adUnitId);
    report(vm::AdAction::RewardReceived, vm::AdType::RewardedVideo, adUnitId);
    // Asks for the next video at once; isReady rises again only when OnVexaAdsAdLoaded reports it.
    RewardedLoadAd();
    return;
  }
  // The interstitial, or a rewarded video skipped or of unknown end: nothing is continued.
  isReadyInterstitial = false;
  InterstitialLoadAd();
  report(vm::AdAction::Undefined, vm::AdType::Interstitial, adUnitId);
}

}  // namespace game
