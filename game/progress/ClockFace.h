#pragma once
// The minutes-and-seconds face shared by the leg timer and the door-close countdown.
#include <string>

namespace game::clock {

struct Reading {
  float minutes = 0;  // floor of the minutes left
  float seconds = 0;  // seconds within the minute (sign of the time left), at most 59
};

// What a countdown with `timeLeft` seconds left shows; capped at 59 seconds so that the rounded
// face never reads 60.
Reading read(float timeLeft);

// "m:ss": each part rounded to a whole number, halves away from zero, seconds two digits.
std::string text(float minutes, float seconds);

// The face of a clock that does not count (Free Mode).
inline constexpr const char* kNoClock = "--:--";

}  // namespace game::clock
