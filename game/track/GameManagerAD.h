#pragma once
// The shared motion state of the train, and the stop (brake) button's handlers.
#include "engine/scene/Behaviour.h"
#include "game/track/MotionState.h"

namespace vm {
class GameObject;
class Slider;
}  // namespace vm

namespace game {

class SplineInterpolator;

class GameManagerAD : public vm::Behaviour, public MotionState {
 public:
  SplineInterpolator* splineScript = nullptr;  // the interpolator on the same object
  vm::Slider* slider = nullptr;                // the throttle
  vm::GameObject* cam = nullptr;               // the rig carrying the free-look camera

  void awake() override;
  void start() override;

  void BtnDown();  // stop button pressed
  void BtnUp();    // stop button released

  static void resetStatics();

 private:
  void setFreeLook(bool on);
};

}  // namespace game
