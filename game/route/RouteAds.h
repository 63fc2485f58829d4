#pragma once
// The route controller's two questions to the ad service: whether a rewarded video is ready
// for a resume offer, and the interstitial that follows a failure or a completion.
namespace vm {
class GameObject;
}

namespace game::route {

bool rewardedVideoReady();
// Through the VideoAds on `videoAdsObj`; nothing without one.
void showInterstitial(vm::GameObject* videoAdsObj);

}  // namespace game::route
