/*
 * Shows or hides four objects together and swaps the two buttons so that the opposite action is on
 * offer. SlowDown() sets the global time scale to 0.2, making one game second last five real ones,
 * and Normal() sets it to 1.
 */
#include "game/frontend/EnableDisable.h"

#include "engine/time/Time.h"
#include "game/route/RouteControls.h"

namespace game {

using route::show;

void EnableDisable::Enabled() {
  for (vm::GameObject* o : {m, x, um, ux}) show(o, true);
  show(enableBtn, false);
  show(disableBtn, true);
}

void EnableDisable::Disabled() {
  for (vm::GameObject* o : {m, x, um, ux}) show(o, false);
  show(enableBtn, true);
  show(disableBtn, false);
}

void EnableDisable::SlowDown() {
  vm::Time::setTimeScale(kSlowMotion);
}

void EnableDisable::Normal() {
  vm::Time::setTimeScale(1);
}

}  // namespace game
