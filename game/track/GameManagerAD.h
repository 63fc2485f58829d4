#pragma once
// The shared motion state of the train, and the stop (brake) button's handlers.
#include "engine/scene/Behaviour.h"

namespace vm {
class GameObject;
class Slider;
}  // namespace vm

namespace game {

class SplineInterpolator;

class GameManagerAD : public vm::Behaviour {
 public:
  static inline float speed = 0.05f;     // smoothing rate of the current frame, per second
  static inline float tLerp = 0;         // speed fraction; path seconds per second; x 100 = km/h
  static inline float t = 0;             // blend factor accumulator, emptied every frame
  static inline bool isPressed = false;  // the stop button brakes a moving train
  static inline bool isTrainStopped = false;    // path time frozen: standing at a station
  static inline bool isStopBtnPressed = false;  // the stop button is held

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
