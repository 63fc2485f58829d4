#include "game/station/DoorCloseTimer.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/ClockFace.h"

namespace game {

namespace {
constexpr float kDisplayInterval = 0.2f;  // seconds between display refreshes
constexpr float kInitialTime = 5;
}  // namespace

void DoorCloseTimer::awake() {
  cdtimeLeft = kInitialTime;
}

void DoorCloseTimer::update() {
  countdownStep();
}

void DoorCloseTimer::startTimer(float from) {
  stop = false;
  cdtimeLeft = from;
  countdownStep();
  startCoroutine(display());
}

void DoorCloseTimer::countdownStep() {
  if (stop) return;
  cdtimeLeft -= vm::Time::deltaTime();
  const clock::Reading face = clock::read(cdtimeLeft);
  minutes = face.minutes;
  seconds = face.seconds;
  if (minutes < 0) {
    stop = true;
    minutes = 0;
    seconds = 0;
  }
}

vm::Routine DoorCloseTimer::display() {
  while (!stop) {
    if (cdTimerText) cdTimerText->setText(clock::text(minutes, seconds));
    co_await vm::waitForSeconds(kDisplayInterval);
  }
}

void DoorCloseTimer::resetStatics() {
  resetDoorCloseTimerFlags();
}

}  // namespace game
