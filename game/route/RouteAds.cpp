/*
 * Passes ad requests on to the services: readiness needs no scene object, while the interstitial
 * is quietly skipped without its component.
 */
#include "game/route/RouteAds.h"

#include "engine/scene/GameObject.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"

namespace game::route {

bool rewardedVideoReady() {
  return VexaAdvertisement::rewardedReady();
}

void showInterstitial(vm::GameObject* videoAdsObj) {
  if (!videoAdsObj) return;
  if (auto* ads = videoAdsObj->getComponent<VideoAds>()) ads->ShowInterstitial();
}

}  // namespace game::route
