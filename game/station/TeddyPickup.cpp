/*
 * Handles the toy's pick-up volume: `start` caches the child's animator, and `onTriggerEnter`
 * answers two separate contacts. The body starts the pick-up animation and ends the run; the hand
 * sets `isPick`, which `PassengerAnimation` reads to switch the carried toy.
 */
#include "game/station/TeddyPickup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Lookup.h"
#include "game/station/AnimationNames.h"
#include "game/station/ChildAnimationFlags.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/StationNames.h"

namespace game {

void TeddyPickup::awake() {
  isPick = false;
}

void TeddyPickup::start() {
  vm::GameObject* carrier = lookUp(gameObject().world(), names::kChildCarrier);
  // The count is checked first because `getChild(0)` needs a child to exist.
  if (carrier && carrier->transform().childCount() > 0)
    pickUpAnim = carrier->transform().getChild(0)->gameObject().getComponent<vm::Animator>();
}

void TeddyPickup::onTriggerEnter(vm::GameObject& other) {
  if (other.name() == names::kChild) {
    if (pickUpAnim) pickUpAnim->setTrigger(anim::kPickupTeddy);
    ChildEventFlags::isfunny = false;
    ChildAnimationFlags::isTurnComplete = false;  // the run to the toy ends here
  }
  if (other.compareTag(names::kHandTag)) isPick = true;
}

void TeddyPickup::resetStatics() {
  resetToyFlags();
}

}  // namespace game
