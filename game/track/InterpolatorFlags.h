#pragma once
// The interpolator's shared statics (SplineInterpolator derives from InterpolatorFlags).

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct InterpolatorFlagValues {
  float newSliderValue = 0;  // SplineInterpolator each frame; (never cleared)
  bool isLerpZero = false;   // crash, licence burn, time-up; creation and each of their resumes
};

struct InterpolatorFlags {
  static inline InterpolatorFlagValues interpolatorFlags{};
  static inline float& newSliderValue = interpolatorFlags.newSliderValue;  // last frame's throttle
  static inline bool& isLerpZero = interpolatorFlags.isLerpZero;  // a failure screen: speed 0

  static void resetInterpolatorFlags() { interpolatorFlags = {}; }
};

}  // namespace game
