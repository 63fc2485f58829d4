#pragma once
#include <cmath>

namespace game {

// The speedometer value in km/h: tLerp x 100 to the nearest whole number, ties to the even
// neighbour. Every speed judgement of the game reads this value.
inline int speedReadout(float tLerp) {
  return static_cast<int>(std::nearbyint(tLerp * 100.0f));
}

}  // namespace game
