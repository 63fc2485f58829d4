#include "game/progress/cTimer.h"

#include "game/progress/LoadingScreen.h"

namespace game {

void cTimer::startTimer(float from) {
  if (LoadingScreen::isFreeMode) return;
  stop = false;
  timeLeft = from;
}

void cTimer::resetStatics() {
  timeLeft = 90;
  timeLeft1 = 0;
  timeUpReward = false;
}

}  // namespace game
