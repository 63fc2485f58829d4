/*
 * Routes named clip events through a table to methods that switch objects and raise
 * ChildAnimationFlags. BabyFunny::update polls those flags each frame, so the clips set the timing
 * and BabyFunny does the moving. With the default clip times the pick-up swaps the toys at 0.6 s,
 * then fires UpCompleted at 1.2, runWithTeddy at 1.5 and BabyReturn at 1.9.
 */
#include "game/station/AnimationEventTrigger.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/station/AnimationNames.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/StationMotion.h"
#include "game/station/StationNames.h"

namespace game {

namespace {
struct Receiver {
  std::string_view event;
  void (AnimationEventTrigger::*method)();
};
constexpr std::array<Receiver, 5> kReceivers = {{
    {anim::kEvBabyTurnCompleted, &AnimationEventTrigger::BabyTurnCompleted},
    {anim::kEvEnableDisableTeddy, &AnimationEventTrigger::enableDisableTeddy},
    {anim::kEvUpCompleted, &AnimationEventTrigger::UpCompleted},
    {anim::kEvRunWithTeddy, &AnimationEventTrigger::runWithTeddy},
    {anim::kEvBabyReturn, &AnimationEventTrigger::BabyReturn},
}};

// Only the collider is switched; the object stays active, so BabyFunny on FunnyTrigger keeps
// updating and can steer the child back.
void enableVolume(vm::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* box = obj->getComponent<vm::BoxCollider>()) box->enabled = on;
}
}  // namespace

void AnimationEventTrigger::start() {
  const vm::World& w = gameObject().world();
  FunnyTrigger = station::findOr(w, names::kEventTrigger, FunnyTrigger);
  Female3In = station::findOr(w, names::kCompanion, Female3In);
}

void AnimationEventTrigger::onAnimationEvent(std::string_view name) {
  for (const Receiver& r : kReceivers)
    if (r.event == name) (this->*r.method)();
}

void AnimationEventTrigger::BabyTurnCompleted() {
  isTurnComplete = true;
  // Ends BabyFunny's gradual turn; its run branch now faces the child with lookAt.
  ChildEventFlags::isTurn = false;
}

void AnimationEventTrigger::enableDisableTeddy() {
  if (TeddyOnGround) TeddyOnGround->setActive(false);
  if (Teddy) Teddy->setActive(true);
}

void AnimationEventTrigger::UpCompleted() {
  isUpCompleted = true;
  // Off before the run back, so that crossing this volume cannot start the turn again; the
  // companion's goes on so that BabyCol can catch the returning hand.
  enableVolume(FunnyTrigger, false);
  enableVolume(Female3In, true);
}

void AnimationEventTrigger::runWithTeddy() {
  if (!Teddy) return;
  if (auto* toy = Teddy->getComponent<vm::Animator>()) toy->setTrigger(anim::kTeddyRun);
}

void AnimationEventTrigger::BabyReturn() {
  isEventTriggered = true;
}

void AnimationEventTrigger::resetStatics() {
  resetChildAnimationFlags();
}

}  // namespace game
