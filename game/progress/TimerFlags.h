#pragma once
// cTimer's shared statics (cTimer derives from TimerFlags): components
// that only read or write them include this header, not the component's.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct TimerFlagValues {
  float timeLeft = 90;        // startTimer; (counted down by the timer)
  float timeLeft1 = 0;        // each station volume; (never cleared)
  bool timeUpReward = false;  // the time-up; VideoAds after the video
};

struct TimerFlags {
  static inline TimerFlagValues timerFlags{};
  static inline float& timeLeft = timerFlags.timeLeft;    // seconds left in the running countdown
  static inline float& timeLeft1 = timerFlags.timeLeft1;  // seconds allowed for the next leg
  // a time-up waits for its rewarded continuation
  static inline bool& timeUpReward = timerFlags.timeUpReward;

  static void resetTimerFlags() { timerFlags = {}; }
};

}  // namespace game
