/*
 * Samples the frame rate in an endless coroutine started once. The wait follows game time but the
 * division uses real time, so slow motion lengthens a sample without distorting it: 30 frames over
 * 0.5 real seconds read as 60.
 */
#include "game/frontend/FPS.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace game {

void FPS::start() {
  startCoroutine(measure());
}

vm::Routine FPS::measure() {
  std::string shown;
  for (;;) {
    const long frames = vm::Time::frameCount();
    const float since = vm::Time::realtimeSinceStartup();
    co_await vm::waitForSeconds(frequency);
    const float seconds = vm::Time::realtimeSinceStartup() - since;
    // Guards the division; the wait above has already yielded, so going round again does not spin.
    if (seconds <= 0) continue;
    // Halves to the even neighbour.
    FramesPerSec = static_cast<int>(
        std::nearbyint(static_cast<float>(vm::Time::frameCount() - frames) / seconds));
    if (fpscounter) {
      shown = std::to_string(FramesPerSec);
      shown += " fps";
      fpscounter->setText(shown);
    }
  }
}

}  // namespace game
