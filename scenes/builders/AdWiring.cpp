/*
 * Attaches the two ad components to their holder objects and connects a level's ad, retry and home
 * buttons to them. The component step comes first, because the wiring then looks VideoAds up on
 * its holder and stops if there is none. Panels and buttons are found by name while the scene is
 * built, but which failure is waiting is decided only at the click, from static flags of the game
 * classes.
 */
#include "scenes/builders/AdWiring.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/PanelShow.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"
#include "game/speed/SpeedLimit.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/SceneLookup.h"

namespace scenes {

namespace {

using namespace panels;

// The panel of the failure that waits for its rewarded continuation, and its retry button.
struct FailurePanel {
  vm::GameObject* panel = nullptr;
  vm::GameObject* retry = nullptr;
};
// The flags are tested in a fixed order, so time-up wins if several are set. With none set both
// pointers are null, which is why the caller tests retry before using it.
FailurePanel waitingFailurePanel(const vm::World& w) {
  auto of = [&w](const char* panel, const char* retry) {
    return FailurePanel{w.findAny(panel), w.findAny(retry)};
  };
  if (game::cTimer::timeUpReward) return of(kTimeUpPanel, kTimeUpRetry);
  if (game::SpeedLimit::rewardPunched) return of(kBurnedPanel, kBurnedRetry);
  if (game::MainGamePlay::explodedReward) return of(kGameOverPanel, kGameOverRetry);
  return {};
}

bool videoWillPlay() {
  return vm::Application::internetReachability() != vm::NetworkReachability::NotReachable &&
         game::VexaAdvertisement::rewardedReady();
}

// The holder this scene built: the ad service's front of an earlier scene, kept across the
// load, carries the same name and must not get a second component (that one would remove it).
vm::GameObject* ownHolder(const vm::World& w, std::string_view name) {
  // Persistence is read from the root, so a holder nested under a kept object is also passed over.
  for (const auto& o : w.objects())
    if (o->name() == name && !o->transform().root().gameObject().persistent()) return o.get();
  return nullptr;
}

}  // namespace

void addAdComponents(vm::World& w) {
  if (vm::GameObject* o = ownHolder(w, kVexaAdvertisement))
    o->addComponent<game::VexaAdvertisement>();
  if (vm::GameObject* o = w.findAny(kVideoAdsObj)) o->addComponent<game::VideoAds>();
}

void wireAds(vm::World& w) {
  addAdComponents(w);
  vm::GameObject* holder = w.findAny(kVideoAdsObj);
  auto* ads = holder ? holder->getComponent<game::VideoAds>() : nullptr;
  // Without VideoAds no button below gets a handler, not even retry and home.
  if (!ads) return;
  ads->MainCam = w.findWithTag(names::kMainCameraTag);
  ads->TrainCam = w.findAny(names::kTrainCamera);
  ads->rewardText = componentOf<vm::Text>(w, kSaveMeMessage);
  ads->IntBtn = w.findAny(kRetryButton);
  ads->rewardsBtn = w.findAny(kWatchVideoButton);
  ads->rewardTextEx = componentOf<vm::Text>(w, kGameOverMessage);
  ads->IntBtnEx = w.findAny(kGameOverRetry);
  ads->rewardsBtnEx = w.findAny(kGameOverWatchVideo);

  // The click handler keeps this pointer along with ads and offer, so all three must still exist
  // whenever the button can be pressed.
  const vm::World* world = &w;
  vm::GameObject* offer = w.findAny(kSaveMePanel);
  onClick(w, kWatchVideoButton, [ads, offer, world] {
    // The panels are swapped before ShowVideo is called. When no video can play, the offer stays
    // up and ShowVideo still runs.
    if (videoWillPlay()) {
      game::showPanel(offer, false);
      const FailurePanel failure = waitingFailurePanel(*world);
      game::showPanel(failure.panel, true);
      if (failure.retry) failure.retry->setActive(true);
    }
    ads->ShowVideo();
  });
  for (const char* watch : {kGameOverWatchVideo, kTimeUpWatchVideo, kBurnedWatchVideo})
    onClick(w, watch, [ads] { ads->ShowVideo(); });

  vm::GameObject* rig = w.findAny(names::kTrainCamera);
  auto* route = rig ? rig->getComponent<game::MainGamePlay>() : nullptr;
  if (!route) return;
  for (const char* retry : {kRetryButton, kTimeUpRetry, kBurnedRetry})
    onClick(w, retry, [route] { route->restart(); });
  for (const char* home : {kTimeUpHome, kBurnedHome})
    onClick(w, home, [route] { route->HPlayBtn(); });
}

}  // namespace scenes
