#include "game/progress/cTimer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Lookup.h"
#include "game/progress/LoadingScreen.h"

namespace game {

void cTimer::startTimer(float from) {
  if (LoadingScreen::isFreeMode) return;
  stop = false;
  timeLeft = from;
}

cTimer* cTimer::onMainCamera(const vm::World& world) {
  vm::GameObject* main = lookUpTag(world, vm::Camera::kMainCameraTag);
  return main ? main->getComponent<cTimer>() : nullptr;
}

void cTimer::resetStatics() {
  resetTimerFlags();
}

}  // namespace game
