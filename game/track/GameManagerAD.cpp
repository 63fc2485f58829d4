/*
 * Turns the stop button's press and release into the shared motion flags that the interpolator
 * reads when it works out the next speed, and locks the free-look camera in between.
 */
#include "game/track/GameManagerAD.h"

#include "engine/scene/GameObject.h"
#include "game/frontend/MoveCamera.h"
#include "game/track/SplineInterpolator.h"
#include "game/track/ThrottleControl.h"

namespace game {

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
  // At rest only isStopBtnPressed is set: isPressed means braking and needs a moving train, so the
  // throttle is left alone.
  if (tLerp > 0) {
    isPressed = true;
    throttle::holdForBrake(slider);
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
