#pragma once
#include "engine/scene/Behaviour.h"

namespace vm {
class World;
}

namespace game {

// The Timer Mode leg countdown, on the driving scene's main camera. So far it holds the leg
// allowances and the halted flag that the route controller and the door-close flow drive; the
// per-frame countdown, its display and the time-up flow are still to come.
class cTimer : public vm::Behaviour {
 public:
  static inline float timeLeft = 90;        // seconds left in the running countdown
  static inline float timeLeft1 = 0;        // seconds allowed for the next leg
  bool stop = true;                         // the countdown is halted
  static inline bool timeUpReward = false;  // a time-up waits for its rewarded continuation

  // Nothing in Free Mode; otherwise the countdown runs again from `from` seconds.
  void startTimer(float from);

  // The timer on the first active object tagged "MainCamera", or null.
  static cTimer* onMainCamera(const vm::World& world);

  static void resetStatics();
};

}  // namespace game
