#include "scenes/builders/Animations.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "scenes/builders/AnimationNames.h"

namespace scenes {

namespace {

using Clip = std::shared_ptr<const vm::AnimationClip>;
using vm::TransitionConditions;

// The figures' clips key no pose: the code moves and turns the figures, and a clip that
// wrote their local pose would undo it. They give the states their timing and events.
Clip loop(const char* name, float period) {
  return std::make_shared<vm::AnimationClip>(name, period, true);
}

TransitionConditions on(const char* trigger) {
  return {.trigger = trigger};
}
TransitionConditions atEnd() {
  return {.exitTime = 1.0f};
}

std::shared_ptr<vm::AnimatorController> buildPassenger() {
  auto c = std::make_shared<vm::AnimatorController>();
  c->addState("Stand", loop("Stand", 1));
  struct Walk {
    const char* trigger;
    const char* stop;
  };
  constexpr Walk kWalks[] = {{anim::kStartWalkMale, anim::kStopMale},
                             {anim::kStartWalkMaleCase, anim::kStopMale},
                             {anim::kStartWalkFemale, anim::kStopFemale},
                             {anim::kStartWalkFemaleCase, anim::kStopFemale},
                             {anim::kStartWalkFemaleTexting, anim::kStopFemale}};
  for (const Walk& w : kWalks) {
    // The state is named after its trigger; firing it again while walking changes nothing.
    c->addState(w.trigger, loop(w.trigger, 0.8f));
    c->addTransition("Stand", w.trigger, on(w.trigger));
  }
  for (const Walk& w : kWalks) {
    c->addTransition(w.trigger, "Stand", on(anim::kStopMale));
    c->addTransition(w.trigger, "Stand", on(anim::kStopFemale));
  }
  return c;
}

// Idle -> Walk -> Turn -> RunToToy -> PickUp -> RunBack -> IdleWithTeddy, or, when the
// incident is not on, Idle -> WalkWithTeddy -> IdleWithTeddy. Triggers that the code keeps
// firing (the walk and the turn) lead out of one state only, so that no clip restarts.
std::shared_ptr<vm::AnimatorController> buildChild() {
  using T = ChildClipTimes;
  auto c = std::make_shared<vm::AnimatorController>();
  c->addState("Idle", loop("BabyIdle", 1));
  c->addState("Walk", loop("BabyWalk", 0.5f));
  auto turn = std::make_shared<vm::AnimationClip>("BabyTurn", T::kTurn);
  turn->event(T::kTurn, anim::kEvBabyTurnCompleted);
  c->addState("Turn", turn);
  c->addState("RunToToy", loop("BabyRun", 0.35f));
  auto pick = std::make_shared<vm::AnimationClip>("pickupTeddy", T::kPickUp);
  pick->event(T::kToyInHand, anim::kEvEnableDisableTeddy)
      .event(T::kStoodUp, anim::kEvUpCompleted)
      .event(T::kToyRuns, anim::kEvRunWithTeddy)
      .event(T::kRunsBack, anim::kEvBabyReturn);
  c->addState("PickUp", pick);
  c->addState("RunBack", loop("BabyRunBack", 0.35f));
  c->addState("IdleWithTeddy", loop("BabyWithTeddyIdle", 1));
  c->addState("WalkWithTeddy", loop("StartBabyWalkWithTeddy", 0.5f));

  c->addTransition("Idle", "Walk", on(anim::kBabyWalk));
  c->addTransition("Walk", "Idle", on(anim::kBabyIdle));
  c->addTransition("Walk", "Turn", on(anim::kBabyTurn));
  c->addTransition("Turn", "RunToToy", atEnd());
  c->addTransition("RunToToy", "PickUp", on(anim::kPickupTeddy));
  c->addTransition("PickUp", "RunBack", atEnd());
  c->addTransition("RunBack", "IdleWithTeddy", on(anim::kBabyWithTeddyIdle));
  c->addTransition("Idle", "WalkWithTeddy", on(anim::kStartBabyWalkWithTeddy));
  c->addTransition("IdleWithTeddy", "WalkWithTeddy", on(anim::kStartBabyWalkWithTeddy));
  c->addTransition("WalkWithTeddy", "IdleWithTeddy", on(anim::kBabyWithTeddyIdle));
  return c;
}

std::shared_ptr<vm::AnimatorController> buildToy() {
  auto c = std::make_shared<vm::AnimatorController>();
  constexpr const char* kStates[] = {anim::kTeddyIdle, anim::kTeddyWalk, anim::kTeddyRun};
  c->addState(kStates[0], loop(kStates[0], 1));
  c->addState(kStates[1], loop(kStates[1], 0.5f));
  c->addState(kStates[2], loop(kStates[2], 0.35f));
  for (const char* from : kStates)
    for (const char* to : kStates)
      if (std::string(from) != to) c->addTransition(from, to, on(to));
  return c;
}

std::shared_ptr<vm::AnimatorController> buildCutSceneTrain() {
  constexpr float kShift = 4.5f;  // metres to the next track
  auto c = std::make_shared<vm::AnimatorController>();
  c->addState("Parked", nullptr);
  auto right = std::make_shared<vm::AnimationClip>(anim::kMoveRight, 3.0f);
  right->positionKey(0, {0, 0, 0}).positionKey(3.0f, {kShift, 0, 0});
  auto left = std::make_shared<vm::AnimationClip>(anim::kMoveLeft, 3.0f);
  left->positionKey(0, {kShift, 0, 0}).positionKey(3.0f, {0, 0, 0});
  c->addState(anim::kMoveRight, right);
  c->addState(anim::kMoveLeft, left);
  c->addTransition("Parked", anim::kMoveRight, on(anim::kMoveRight));
  c->addTransition(anim::kMoveRight, anim::kMoveLeft, on(anim::kMoveLeft));
  c->addTransition("Parked", anim::kMoveLeft, on(anim::kMoveLeft));
  return c;
}

}  // namespace

std::shared_ptr<const vm::AnimatorController> passengerController() {
  static const auto c = buildPassenger();
  return c;
}
std::shared_ptr<const vm::AnimatorController> childController() {
  static const auto c = buildChild();
  return c;
}
std::shared_ptr<const vm::AnimatorController> toyController() {
  static const auto c = buildToy();
  return c;
}
std::shared_ptr<const vm::AnimatorController> cutSceneTrainController() {
  static const auto c = buildCutSceneTrain();
  return c;
}

}  // namespace scenes
