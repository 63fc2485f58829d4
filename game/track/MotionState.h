#pragma once
// The train's shared motion state, held by GameManagerAD (which derives from MotionState) and
// read by every component that needs the speed. Include this, not the component's header.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct MotionStateValues {
  float speed = 0.05f;            // SplineInterpolator each frame, 0 at the stop marker; (never)
  float tLerp = 0;                // SplineInterpolator each frame; stop marker, close step, restart
  float t = 0;                    // SplineInterpolator each frame; SplineInterpolator each frame
  bool isPressed = false;         // stop button press on a moving train; its release, scene reset
  bool isTrainStopped = false;    // stop marker; departure glide's end, creation, scene reset
  bool isStopBtnPressed = false;  // stop button press; its release, creation, scene reset
};

struct MotionState {
  static inline MotionStateValues motionState{};
  static inline float& speed = motionState.speed;  // smoothing rate of the frame, per second
  static inline float& tLerp = motionState.tLerp;  // speed fraction; path s per s; x 100 = km/h
  static inline float& t = motionState.t;          // blend factor accumulator, emptied each frame
  static inline bool& isPressed = motionState.isPressed;  // the stop button brakes a moving train
  static inline bool& isTrainStopped = motionState.isTrainStopped;  // path time frozen at a stop
  static inline bool& isStopBtnPressed = motionState.isStopBtnPressed;  // the stop button is held

  static void resetMotionState() { motionState = {}; }
};

}  // namespace game
