#pragma once
#include "engine/scene/Behaviour.h"
#include "game/progress/TimerFlags.h"

namespace vm {
class World;
}

namespace game {

// The Timer Mode leg countdown, on the driving scene's main camera. So far it holds the leg
// allowances and the halted flag that the route controller and the door-close flow drive; the
// per-frame countdown, its display and the time-up flow are still to come.
class cTimer : public vm::Behaviour, public TimerFlags {
 public:
  bool stop = true;  // the countdown is halted

  // Nothing in Free Mode; otherwise the countdown runs again from `from` seconds.
  void startTimer(float from);

  // The timer on the first active object tagged "MainCamera", or null.
  static cTimer* onMainCamera(const vm::World& world);

  static void resetStatics();
};

}  // namespace game
