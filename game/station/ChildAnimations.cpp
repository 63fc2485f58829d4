#include "game/station/ChildAnimations.h"

#include <initializer_list>
#include <string>

#include "game/station/AnimationNames.h"

namespace game {

namespace {

using vm::AnimationClip;
using vm::AnimatorController;
using vm::TransitionConditions;

constexpr float kStride = 0.6f;  // seconds of one walking step cycle
constexpr float kBob = 0.03f;    // metres the child rises mid-step
constexpr float kCrouch = 0.2f;  // metres the child goes down to take the toy

// A looping walk or run with no motion of its own.
std::shared_ptr<AnimationClip> gait(std::string name, float stride) {
  return std::make_shared<AnimationClip>(std::move(name), stride, true);
}
constexpr float kChildSwing = 30;  // degrees either way the child's legs swing

// Legs swinging against each other through one step cycle of `stride` seconds.
void swingLegs(AnimationClip& clip, float stride, float degrees) {
  const float swing[] = {0, degrees, 0, -degrees, 0};
  for (int i = 0; i < 5; ++i) {
    const float t = stride / 4 * static_cast<float>(i);
    clip.childRotationKey(anim::kFigureLeftLeg, t, {swing[i], 0, 0})
        .childRotationKey(anim::kFigureRightLeg, t, {-swing[i], 0, 0});
  }
}
void legsTogether(AnimationClip& clip) {
  clip.childRotationKey(anim::kFigureLeftLeg, 0, {0, 0, 0})
      .childRotationKey(anim::kFigureRightLeg, 0, {0, 0, 0});
}

// The child's walk or run: it bobs about its rest place, its legs swinging.
std::shared_ptr<AnimationClip> childGait(std::string name, float stride, const vm::Vec3& rest) {
  auto clip = gait(std::move(name), stride);
  clip->positionKey(0, rest)
      .positionKey(stride / 2, rest + vm::Vec3{0, kBob, 0})
      .positionKey(stride, rest);
  swingLegs(*clip, stride, kChildSwing);
  return clip;
}
// A looping stand with no motion of its own.
std::shared_ptr<AnimationClip> stand(std::string name) {
  return std::make_shared<AnimationClip>(std::move(name), 1.0f, true);
}
// The child standing, its legs together.
std::shared_ptr<AnimationClip> childStand(std::string name) {
  auto clip = stand(std::move(name));
  legsTogether(*clip);
  return clip;
}

TransitionConditions on(std::string_view trigger) {
  return {.trigger = trigger};
}
TransitionConditions atEnd() {
  return {.exitTime = 1.0f};
}

}  // namespace

// The child, from standing by its companion to walking to the train, and during the toy
// event: turn, run to the toy, pick it up, run back and stand with it. Triggers are fired every
// frame while their condition holds, so no transition leads back into the state it leaves and
// the event's states answer only the triggers that move the event on.
std::shared_ptr<const vm::AnimatorController> childAnimatorController(const ChildClips& clips) {
  using namespace anim;
  auto c = std::make_shared<AnimatorController>();

  auto turn = std::make_shared<AnimationClip>("BabyTurn", clips.turn);
  turn->event(clips.turn, std::string(kEvBabyTurnCompleted));

  auto pickUp = std::make_shared<AnimationClip>("BabyPickup", clips.pickUp);
  pickUp->positionKey(0, clips.rest)
      .positionKey(clips.toyInHand, clips.rest + vm::Vec3{0, -kCrouch, 0})
      .positionKey(clips.standUp, clips.rest);
  pickUp->event(clips.toyInHand, std::string(kEvEnableDisableTeddy))
      .event(clips.standUp, std::string(kEvUpCompleted))
      .event(clips.runWithToy, std::string(kEvRunWithTeddy))
      .event(clips.returnStart, std::string(kEvBabyReturn));

  legsTogether(*turn);
  legsTogether(*pickUp);
  c->addState("WithTeddyIdle", childStand("BabyWithTeddyIdle"));  // default
  c->addState("WalkWithTeddy", childGait("BabyWalkWithTeddy", kStride, clips.rest));
  c->addState("Idle", childStand("BabyIdle"));
  c->addState("Walk", childGait("BabyWalk", kStride, clips.rest));
  c->addState("Turn", turn);
  c->addState("RunToTeddy", childGait("BabyRun", kStride / 2, clips.rest));
  c->addState("PickUp", pickUp);
  c->addState("RunWithTeddy", childGait("BabyRunWithTeddy", kStride / 2, clips.rest));
  c->addState("BackWithTeddy", childStand("BabyBackWithTeddy"));

  // Every trigger the passenger code fires on the child exists, used or not in a state.
  for (std::string_view t :
       {kBabyWalk, kBabyTurn, kBabyIdle, kPickupTeddy, kBabyWithTeddyIdle, kStartBabyWalkWithTeddy})
    c->addTrigger(t);

  // No event: walk to the train with the toy in hand, stand with it.
  c->addTransition("WithTeddyIdle", "WalkWithTeddy", on(kStartBabyWalkWithTeddy));
  c->addTransition("WalkWithTeddy", "WithTeddyIdle", on(kBabyWithTeddyIdle));
  // The event: the toy lies on the platform, the child walks without it.
  c->addTransition("WithTeddyIdle", "Idle", on(kBabyIdle));
  c->addTransition("Idle", "Walk", on(kBabyWalk));
  c->addTransition("Walk", "Idle", on(kBabyIdle));
  c->addTransition("Walk", "Turn", on(kBabyTurn));
  c->addTransition("Turn", "RunToTeddy", atEnd());
  c->addTransition("RunToTeddy", "PickUp", on(kPickupTeddy));
  c->addTransition("PickUp", "RunWithTeddy", atEnd());
  c->addTransition("RunWithTeddy", "BackWithTeddy", on(kBabyWithTeddyIdle));
  return c;
}

std::shared_ptr<const vm::AnimatorController> teddyAnimatorController() {
  using namespace anim;
  auto c = std::make_shared<AnimatorController>();
  c->addState("TeddyIdle", stand("TeddyIdle"));  // default
  c->addState("TeddyWalk", gait("TeddyWalk", kStride));
  c->addState("TeddyRun", gait("TeddyRun", kStride / 2));
  for (auto [from, to, trigger] : {std::tuple{"TeddyIdle", "TeddyWalk", kTeddyWalk},
                                   {"TeddyIdle", "TeddyRun", kTeddyRun},
                                   {"TeddyWalk", "TeddyIdle", kTeddyIdle},
                                   {"TeddyWalk", "TeddyRun", kTeddyRun},
                                   {"TeddyRun", "TeddyIdle", kTeddyIdle},
                                   {"TeddyRun", "TeddyWalk", kTeddyWalk}})
    c->addTransition(from, to, on(trigger));
  return c;
}

namespace {

constexpr float kIdleCycle = 6.0f;  // seconds of one look around while standing
constexpr float kLookAround = 12;   // degrees the head turns either way while standing

// An adult's walk: the legs swing against each other through one step cycle, the head held at
// `headPitch` (down over a phone, say).
std::shared_ptr<AnimationClip> adultGait(std::string name, float legSwing, float headPitch) {
  auto clip = gait(std::move(name), kStride);
  swingLegs(*clip, kStride, legSwing);
  clip->childRotationKey(anim::kFigureHead, 0, {headPitch, 0, 0});
  return clip;
}

// An adult standing: legs together, the head turning slowly to look about.
std::shared_ptr<AnimationClip> adultStand(std::string name) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), kIdleCycle, true);
  legsTogether(*clip);
  const float yaw[] = {0, kLookAround, 0, -kLookAround, 0};
  for (int i = 0; i < 5; ++i)
    clip->childRotationKey(anim::kFigureHead, kIdleCycle / 4 * static_cast<float>(i),
                           {0, yaw[i], 0});
  return clip;
}

}  // namespace

std::shared_ptr<const vm::AnimatorController> passengerAnimatorController() {
  using namespace anim;
  auto c = std::make_shared<AnimatorController>();
  c->addState("Stand", adultStand("Stand"));  // default
  struct Walk {
    const char* state;
    std::string_view trigger;
    float legSwing;   // degrees either way
    float headPitch;  // degrees down
  };
  // A case in hand shortens the stride; a phone bows the head.
  const Walk walks[] = {{"WalkMale", kStartWalkMale, 28, 0},
                        {"WalkMaleCase", kStartWalkMaleCase, 20, 0},
                        {"WalkFemale", kStartWalkFemale, 24, 0},
                        {"WalkFemaleCase", kStartWalkFemaleCase, 18, 0},
                        {"WalkFemaleTexting", kStartWalkFemaleTexting, 20, 25}};
  for (const Walk& w : walks) c->addState(w.state, adultGait(w.state, w.legSwing, w.headPitch));
  for (const Walk& w : walks) {
    c->addTransition("Stand", w.state, on(w.trigger));
    c->addTransition(w.state, "Stand", on(kStopMale));
    c->addTransition(w.state, "Stand", on(kStopFemale));
  }
  return c;
}

}  // namespace game
