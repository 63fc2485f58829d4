#pragma once
// The animation graphs of the station's figures, as data for the scene builders: the child
// (walk, turn, run to the toy, pick it up, run back), the toy it carries, and the adults'
// walk and stand graph. Every trigger the passenger code fires exists on the graph it is
// fired on; the child's clips carry the events of the toy event at their places. The child's
// clips move the child (a bob and a crouch about its rest place); the adults' clips move only
// their legs and head, so a figure keeps wherever the scene put it on its group.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Math.h"

namespace game {

struct ChildClips {
  float turn = 1.0f;         // the turn toward the toy; BabyTurnCompleted at its end
  float pickUp = 2.0f;       // crouch, take the toy, stand, set off back
  float toyInHand = 0.6f;    // enableDisableTeddy
  float standUp = 1.2f;      // UpCompleted
  float runWithToy = 1.5f;   // runWithTeddy
  float returnStart = 1.9f;  // BabyReturn
  vm::Vec3 rest{0};          // the figure's local place on its carrier
};

std::shared_ptr<const vm::AnimatorController> childAnimatorController(const ChildClips& clips = {});
std::shared_ptr<const vm::AnimatorController> teddyAnimatorController();
// Standing by default; each walk trigger starts its walk, the stop triggers stand. The clips
// key the parts named in AnimationNames.h below the figure.
std::shared_ptr<const vm::AnimatorController> passengerAnimatorController();

}  // namespace game
