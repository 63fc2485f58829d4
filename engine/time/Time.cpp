/*
 * Advances the game clocks once per frame and serves the static Time calls from the current
 * engine's TimeState.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace vm {

void TimeState::advance(float frameSeconds) {
  // With a time scale of 2, a 0.5 s frame adds 0.333 to unscaled time, 0.666 to game time and 0.5
  // to real time. A negative frame adds nothing.
  float clamped = std::clamp(frameSeconds, 0.0f, Time::kMaxFrameTime);
  unscaledDeltaTime = clamped;
  unscaledTime += clamped;
  realTime += std::max(frameSeconds, 0.0f);
  deltaTime = clamped * timeScale;
  time += deltaTime;
  ++frameCount;
}

static TimeState& ts() {
  return Engine::current().time();
}

float Time::deltaTime() {
  return ts().deltaTime;
}
float Time::time() {
  return static_cast<float>(ts().time);
}
float Time::unscaledDeltaTime() {
  return ts().unscaledDeltaTime;
}
float Time::unscaledTime() {
  return static_cast<float>(ts().unscaledTime);
}
float Time::timeScale() {
  return ts().timeScale;
}
void Time::setTimeScale(float s) {
  TimeState& t = ts();
  const float scale = std::max(0.0f, s);
  // Compared after clamping, so setting -1 while already at 0 records no change.
  if (scale == t.timeScale) return;
  t.timeScale = scale;
  t.scaleChanges.push_back({t.time, scale});
}
long Time::frameCount() {
  return ts().frameCount;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(ts().realTime);
}

}  // namespace vm
