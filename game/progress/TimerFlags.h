#pragma once
// The leg timer's shared statics (cTimer derives from TimerFlags), for the route controller,
// the door-close flow and the ad layer to read and write without the component.

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct TimerFlagValues {
  float timeLeft = 90;        // cTimer creation and startTimer, each countdown step; (counts down)
  float timeLeft1 = 0;        // the station volumes, AddTime; (overwritten at each station)
  bool timeUpReward = false;  // cTimer time-up; cTimer creation, VideoAds after the video
};

struct TimerFlags {
  static inline TimerFlagValues timerFlags{};
  static inline float& timeLeft = timerFlags.timeLeft;    // seconds left in the running countdown
  static inline float& timeLeft1 = timerFlags.timeLeft1;  // seconds allowed for the next leg
  static inline bool& timeUpReward = timerFlags.timeUpReward;  // a time-up waits for its video

  static void resetTimerFlags() { timerFlags = {}; }
};

}  // namespace game
