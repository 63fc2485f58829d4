#include "game/track/ThrottleControl.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace game {

namespace {
constexpr float kAccelerateRate = 0.05f;  // per second, at or below the throttle
constexpr float kCoastRate = 0.5f;        // per second, above the throttle
constexpr float kBrakeRate = 0.9f;        // per second, while the stop button brakes
}  // namespace

ThrottleStep stepThrottle(const ThrottleInputs& in, float dt) {
  ThrottleStep s;
  s.throttle = in.throttle;
  auto move = [&](float v) {
    s.throttle = std::clamp(v, std::min(in.low, in.high), std::max(in.low, in.high));
    s.moved = true;
  };

  s.rate = in.braking ? kBrakeRate : kAccelerateRate;
  if (in.braking && in.hasThrottle) move(0);

  if (!in.stopHeld) {
    if (in.lastSpeed <= in.lastThrottle) {
      s.rate = kAccelerateRate;
    } else {
      s.rate = kCoastRate;
      if (in.hasThrottle) {
        if (in.holdAtStop) move(0);
        if (s.throttle <= throttle::kCreepThreshold && !in.holdAtStop && in.approach)
          move(throttle::kCreepValue);
      }
    }
  }

  s.readThrottle = in.hasThrottle ? s.throttle : in.lastThrottle;
  const float blend = std::clamp(in.blend + dt * s.rate, 0.0f, 1.0f);
  s.speedMemory = in.failure ? 0 : in.lastSpeed + (s.readThrottle - in.lastSpeed) * blend;
  // After the memory: it keeps following the throttle while the train shows 0.
  s.speed = in.showZero ? 0 : s.speedMemory;
  return s;
}

namespace throttle {

void lockAtZero(vm::Slider* slider) {
  if (!slider) return;
  slider->setValue(0);
  slider->interactable = false;
}

void handBack(vm::Slider* slider) {
  if (slider) slider->interactable = true;
}

void handBackAtZero(vm::Slider* slider) {
  if (!slider) return;
  slider->interactable = true;
  slider->setValue(0);
}

void toZero(vm::Slider* slider) {
  if (slider) slider->setValue(0);
}

void holdForBrake(vm::Slider* slider) {
  if (slider) slider->setValue(kBrakeHoldValue);
}

}  // namespace throttle

}  // namespace game
