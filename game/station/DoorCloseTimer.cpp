#include "game/station/DoorCloseTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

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
  minutes = std::floor(cdtimeLeft / 60);
  // Capped so that the rounded display never reads 60 seconds.
  seconds = std::min(std::fmod(cdtimeLeft, 60.0f), 59.0f);
  if (minutes < 0) {
    stop = true;
    minutes = 0;
    seconds = 0;
  }
}

vm::Routine DoorCloseTimer::display() {
  while (!stop) {
    if (cdTimerText) {
      // Minutes as a plain whole number, seconds as two digits; halves round away from 0.
      char buf[32];
      std::snprintf(buf, sizeof buf, "%ld:%02ld", std::lround(minutes), std::lround(seconds));
      cdTimerText->setText(buf);
    }
    co_await vm::waitForSeconds(kDisplayInterval);
  }
}

void DoorCloseTimer::resetStatics() {
  resetDoorCloseTimerFlags();
}

}  // namespace game
