/*
 * Splits a countdown into minutes and seconds and formats them.
 */
#include "game/progress/ClockFace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game::clock {

Reading read(float timeLeft) {
  // 125.4 gives 2 and 5.4, shown as "2:05"; 59.7 is held at 59.
  return {std::floor(timeLeft / 60), std::min(std::fmod(timeLeft, 60.0f), 59.0f)};
}

std::string text(float minutes, float seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", std::lround(minutes), std::lround(seconds));
  return buf;
}

}  // namespace game::clock
