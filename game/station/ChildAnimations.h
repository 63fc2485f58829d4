#pragma once
// The animation graphs of the station's figures, as data for the scene builders: the child
// (walk, turn, run to the toy, pick it up, run back), the toy it carries, and the adults'
// walk and stand graph. Every trigger the passenger code fires exists on the graph it is
// fired on; the child's clips carry the events of the toy event at their places.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace game {

struct ChildAnimationTimes {
  float turn = 1.0f;         // the turn toward the toy; BabyTurnCompleted at its end
  float pickUp = 2.0f;       // crouch, take the toy, stand, set off back
  float toyInHand = 0.6f;    // enableDisableTeddy
  float standUp = 1.2f;      // UpCompleted
  float runWithToy = 1.5f;   // runWithTeddy
  float returnStart = 1.9f;  // BabyReturn
};

std::shared_ptr<const vm::AnimatorController> childAnimatorController(
    const ChildAnimationTimes& times = {});
std::shared_ptr<const vm::AnimatorController> teddyAnimatorController();
// Standing by default; each walk trigger starts its walk, the stop triggers stand.
std::shared_ptr<const vm::AnimatorController> passengerAnimatorController();

}  // namespace game
