#pragma once
// Game time of the running engine. deltaTime = clamped frame time x timeScale.
#include <vector>

namespace vm {

class Time {
 public:
  static constexpr float kMaxFrameTime = 0.333f;

  static float deltaTime();
  static float time();  // game seconds since the scene manager started
  static float unscaledDeltaTime();
  static float unscaledTime();
  static float timeScale();
  static void setTimeScale(float s);  // negative values are taken as 0
  static long frameCount();
  static float realtimeSinceStartup();  // the frames' own times, unscaled and unclamped
};

// A change of the time scale, as it was made.
struct TimeScaleChange {
  double time = 0;  // game seconds
  float scale = 1;
};

struct TimeState {
  float deltaTime = 0;
  double time = 0;  // accumulated in double so that waits stay exact over long runs
  float unscaledDeltaTime = 0;
  double unscaledTime = 0;
  // What the frames really took: a long frame's whole time, where the clock above stops at the
  // clamp.
  double realTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  // Every setTimeScale that changed the scale, in order, for run summaries.
  std::vector<TimeScaleChange> scaleChanges;
  // One frame: clamp, scale, advance.
  void advance(float frameSeconds);
};

}  // namespace vm
