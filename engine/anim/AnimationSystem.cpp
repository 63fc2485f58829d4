#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCall.h"
#include "engine/scene/GameObject.h"

namespace vm {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  animators_.reserve(256);
  events_.reserve(64);
}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::add(Animator& a) {
  animators_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
  auto it = std::find(animators_.begin(), animators_.end(), &a);
  if (it == animators_.end()) return;
  if (stepping_) {
    *it = nullptr;
    hasGaps_ = true;
  } else {
    animators_.erase(it);
  }
}

std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(
      std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::step(float dt) {
  if (hasGaps_) {
    std::erase(animators_, nullptr);
    hasGaps_ = false;
  }
  if (dt <= 0) return;
  stepping_ = true;
  // Animators attached during the step join from the next one.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a || !a->enabled || a->isDestroyed() || !a->gameObject().activeInHierarchy()) continue;
    events_.clear();
    a->advance(dt, events_);
    if (!events_.empty()) deliver(*a);
  }
  stepping_ = false;
}

void AnimationSystem::deliver(Animator& a) {
  // A step is whole: every event it crossed is heard, even if a handler disables or restarts
  // the animator, for as long as the object stays active. The handlers may drop the
  // controller; its clips must outlive this delivery.
  std::shared_ptr<const AnimatorController> keep = a.controller;
  GameObject& obj = a.gameObject();
  for (const AnimationEventKey* e : events_) {
    if (!obj.activeInHierarchy()) return;
    const auto& components = obj.components();
    const size_t n = components.size();  // components added by a handler miss this event
    for (size_t i = 0; i < n && i < components.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(components[i].get()); b && !b->isDestroyed())
        callComponent(*b, Callback::AnimationEvent, [&] { b->onAnimationEvent(e->name); });
  }
}

}  // namespace vm
