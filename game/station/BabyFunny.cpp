/*
 * Runs the child-and-toy event from flags that update polls each frame. Entering the volume raises
 * isTurn; the child's clip events then raise isTurnComplete, isUpCompleted and isEventTriggered,
 * which switch on the run out, the turn back and the run back. BabyP is moved while Baby is
 * turned, so the steps for place and heading stay separate.
 */
#include "game/station/BabyFunny.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/route/RunFlags.h"
#include "game/station/ChildAnimationFlags.h"
#include "game/station/StationMotion.h"
#include "game/station/StationNames.h"

namespace game {

namespace {
// At 0.02 s a frame the step is 0.25 * 0.02 = 0.005: 8 m from the goal the carrier moves 4 cm, and
// less as it nears.
constexpr float kRunRate = 0.25f;  // of the remaining way to the toy or back, per second
constexpr int kNoDraw = 10;
}  // namespace

void BabyFunny::awake() {
  isfunny = false;
  isTurn = false;
  babyLerp = false;
  isBabyOut = false;
  babyCount = 0;
}

void BabyFunny::start() {
  const vm::World& w = gameObject().world();
  PickTeddyPos = station::findOr(w, names::kToyPlace, PickTeddyPos);
  BabyP = station::findOr(w, names::kChildCarrier, BabyP);
  Baby = station::findOr(w, names::kChild, Baby);
  TeddyOnGround = station::findOr(w, names::kToyOnGround, TeddyOnGround);
  BabyReturnPos = station::findOr(w, names::kReturnPlace, BabyReturnPos);
  lookAt_ = station::findOr(w, names::kLookAt, lookAt_);
  lookAtReturn_ = station::findOr(w, names::kLookAtReturn, lookAtReturn_);

  // No event at a scene's first stop: the child boards with its toy in hand.
  indexPtr = kNoDraw;
  isfunnyStart = false;
  // With the volume off the child can walk through it without starting the event; onTriggerEnter
  // does not look at isfunnyStart itself.
  if (auto* volume = getComponent<vm::Collider>()) volume->enabled = false;
  if (TeddyOnGround) TeddyOnGround->setActive(false);
  if (Teddy) Teddy->setActive(true);
  if (Baby)
    if (auto* anim = Baby->getComponent<vm::Animator>()) anim->enabled = true;
  babyLerp = true;
}

void BabyFunny::update() {
  const float dt = vm::Time::deltaTime();
  if (isTurn) turnToward(lookAt_);
  if (ChildAnimationFlags::isTurnComplete) {
    if (PickTeddyPos) teddypos = PickTeddyPos->transform().position();
    station::approach(BabyP, PickTeddyPos, kRunRate * dt);
    if (Baby && lookAt_) Baby->transform().lookAt(lookAt_->transform().position());
  }
  if (ChildAnimationFlags::isEventTriggered) {
    station::approach(BabyP, BabyReturnPos, kRunRate * dt);
    if (Baby && lookAtReturn_) Baby->transform().lookAt(lookAtReturn_->transform().position());
  }
  // With the default clip times UpCompleted comes 0.7 s before BabyReturn, so the child begins to
  // turn before it runs.
  if (ChildAnimationFlags::isUpCompleted) turnToward(lookAtReturn_);
  if (RunFlags::isUnderground) isfunnyStart = false;
}

void BabyFunny::onTriggerEnter(vm::GameObject& other) {
  if (!other.compareTag(names::kChildTag)) return;
  isfunny = true;
  isTurn = true;
  isBabyOut = true;
}

// Turns the child about the vertical only, a step of `speed` per second of the way.
void BabyFunny::turnToward(vm::GameObject* target) {
  if (!Baby || !target) return;
  vm::Transform& t = Baby->transform();
  vm::Vec3 dir = target->transform().position() - t.position();
  dir.y = 0;
  if (glm::dot(dir, dir) < 1e-12f) return;  // standing on the point: no heading to take
  // At speed 2 and 0.02 s a frame the fraction is 0.04: a 90 degree gap closes by 3.6 degrees,
  // then by about 3.5, easing out.
  t.setRotation(
      vm::math::slerp(t.rotation(), vm::math::lookRotation(dir), speed * vm::Time::deltaTime()));
}

void BabyFunny::resetStatics() {
  resetChildEventFlags();
}

}  // namespace game
