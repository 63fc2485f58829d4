#pragma once
// Every move game code makes on the throttle slider, by name, and the throttle model of one
// frame as a pure function of what it reads.
namespace vm {
class Slider;
}

namespace game {

// What one frame of the throttle model reads.
struct ThrottleInputs {
  float throttle = 0;       // the slider's value at the start of the frame
  float low = 0, high = 1;  // the slider's range; a move lands inside it
  bool hasThrottle = true;  // without a slider nothing is moved or read
  float lastThrottle = 0;   // the throttle read the frame before
  float lastSpeed = 0;      // the speed fraction of the frame before
  float blend = 0;          // blend factor carried into the frame (emptied by every frame)
  bool braking = false;     // the stop button brakes a moving train
  bool stopHeld = false;    // the stop button is held
  bool holdAtStop = false;  // standing at the stop marker: the throttle is forced to 0
  bool approach = false;    // a station approach is on: a low throttle creeps
  bool failure = false;     // a failure screen is up: speed and memory held at 0
  bool showZero = false;    // standing at a stop: the speed shows and acts as 0
};

// What the frame writes back.
struct ThrottleStep {
  float rate = 0;          // smoothing rate of the frame, per second
  float throttle = 0;      // the slider's value after the frame's moves
  bool moved = false;      // the frame moved the slider
  float readThrottle = 0;  // the throttle read this frame (compared with the next frame's speed)
  float speedMemory = 0;   // the smoothed speed fraction, before the stop's zero
  float speed = 0;         // the speed fraction the train runs at (tLerp)
};

// One frame of `dt` game seconds: the speed fraction approaches the throttle at 0.05 per second
// while at or below it, 0.5 above it and 0.9 while braking; braking and the stop hold pull the
// throttle to 0, and on a station approach a throttle at or below 0.05 creeps at 0.04.
ThrottleStep stepThrottle(const ThrottleInputs& in, float dt);

namespace throttle {

inline constexpr float kCreepThreshold = 0.05f;  // at or below this a station approach creeps
inline constexpr float kCreepValue = 0.04f;      // 4 km/h
inline constexpr float kBrakeHoldValue = 0.04f;  // where the stop button puts a moving throttle

// At the stop marker: to 0, and the player cannot take it.
void lockAtZero(vm::Slider* slider);
// The player may take the throttle again (departure, station reset, a new run).
void handBack(vm::Slider* slider);
// Handed back at 0 after a failure.
void handBackAtZero(vm::Slider* slider);
// To 0, as a restart leaves it.
void toZero(vm::Slider* slider);
// The stop button pressed on a moving train.
void holdForBrake(vm::Slider* slider);

}  // namespace throttle

}  // namespace game
