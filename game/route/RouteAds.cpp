#include "game/route/RouteAds.h"

namespace game::route {

// Until the game's ad layer is in, no video is ever ready and no interstitial is asked for.
bool rewardedVideoReady() {
  return false;
}

void showInterstitial(vm::GameObject*) {}

}  // namespace game::route
