#include "game/track/GameManagerAD.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/frontend/MoveCamera.h"
#include "game/track/SplineInterpolator.h"

namespace game {

namespace {
constexpr float kBrakeHoldValue = 0.04f;
}

void GameManagerAD::resetStatics() {
  resetMotionState();
}

void GameManagerAD::awake() {
  isTrainStopped = false;
  isStopBtnPressed = false;
}

void GameManagerAD::start() {
  splineScript = getComponent<SplineInterpolator>();
}

void GameManagerAD::BtnDown() {
  isStopBtnPressed = true;
  if (tLerp > 0) {
    isPressed = true;
    if (slider) slider->setValue(kBrakeHoldValue);
  }
  // The view cannot be dragged while the button is held.
  setFreeLook(false);
}

void GameManagerAD::BtnUp() {
  isPressed = false;
  isStopBtnPressed = false;
  setFreeLook(true);
}

void GameManagerAD::setFreeLook(bool on) {
  if (!cam) return;
  if (auto* look = cam->getComponent<MoveCamera>()) look->enabled = on;
}

}  // namespace game
