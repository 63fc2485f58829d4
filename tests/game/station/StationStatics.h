/*
 * Chains the per-class static resets into one call, so flags and counters set by one test do not
 * carry into the next.
 */
#pragma once
// Every static the station tests touch, back to its class-initial value.
#include "game/route/MainGamePlay.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"

namespace stationfixture {

// Statics outlive a test's engine and scene, so destroying those does not clear them; a class
// missing from this list keeps its values. Being inline lets several test sources include the
// header without duplicate definitions.
inline void resetStationStatics() {
  game::MainGamePlay::resetStatics();
  game::GameManagerAD::resetStatics();
  game::DoorOpen::resetStatics();
  game::passengerMovement::resetStatics();
  game::DoorCloseTimer::resetStatics();
  game::BabyFunny::resetStatics();
  game::AnimationEventTrigger::resetStatics();
  game::TeddyPickup::resetStatics();
}

}  // namespace stationfixture
