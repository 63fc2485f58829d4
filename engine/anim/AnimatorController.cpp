/*
 * Builds the graph by name and stores it by index. Each builder checks its arguments first and
 * throws std::invalid_argument before changing anything, so a refused call leaves the graph as it
 * was. States must exist before a transition or the default can name them, while triggers are
 * created on first use. Adding a state or a transition rebuilds the per-state lists that
 * transitionsFrom() hands out.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace vm {

int AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
  if (stateIndex(name) >= 0) throw std::invalid_argument("duplicate animator state " + name);
  states_.push_back(AnimatorState{std::move(name), std::move(clip), speed});
  indexTransitions();
  return static_cast<int>(states_.size()) - 1;
}

// Rebuilt from scratch, so a new state also picks up any-state transitions added before it.
// Transitions form the outer loop to keep each list in adding order: with 0: A to B, 1: any to A,
// 2: B to A, state A gets {0, 1} and B gets {1, 2}. References from transitionsFrom() must not be
// held across this.
void AnimatorController::indexTransitions() {
  leaving_.assign(states_.size(), {});
  for (size_t i = 0; i < transitions_.size(); ++i)
    for (size_t s = 0; s < states_.size(); ++s)
      if (transitions_[i].from == AnimatorTransition::kAnyState ||
          transitions_[i].from == static_cast<int>(s))
        leaving_[s].push_back(static_cast<int>(i));
}

void AnimatorController::setDefaultState(std::string_view name) {
  defaultState_ = requireState(name);
}

int AnimatorController::addTrigger(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("a trigger needs a name");
  int i = triggerIndex(name);
  if (i >= 0) return i;
  triggers_.emplace_back(name);
  return static_cast<int>(triggers_.size()) - 1;
}

AnimatorController& AnimatorController::addTransition(std::string_view from, std::string_view to,
                                                      const TransitionConditions& when) {
  return add(requireState(from), to, when);
}

AnimatorController& AnimatorController::addAnyStateTransition(std::string_view to,
                                                              const TransitionConditions& when) {
  return add(AnimatorTransition::kAnyState, to, when);
}

AnimatorController& AnimatorController::add(int from, std::string_view to,
                                            const TransitionConditions& when) {
  if (when.trigger.empty() && !when.exitTime)
    throw std::invalid_argument("a transition needs a trigger or an exit time");
  // Negative values are reserved: the stored transition uses -1 for no exit time.
  if (when.exitTime && *when.exitTime < 0)
    throw std::invalid_argument("exit time must not be negative");
  AnimatorTransition t;
  t.from = from;
  // Resolved before the trigger is registered, so an unknown target leaves no stray trigger
  // behind.
  t.to = requireState(to);
  t.trigger = when.trigger.empty() ? -1 : addTrigger(when.trigger);
  t.exitTime = when.exitTime ? *when.exitTime : -1;
  t.duration = when.duration;
  transitions_.push_back(t);
  indexTransitions();
  return *this;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::triggerIndex(std::string_view name) const {
  for (size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i] == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::requireState(std::string_view name) const {
  int i = stateIndex(name);
  if (i < 0) throw std::invalid_argument("no animator state " + std::string(name));
  return i;
}

}  // namespace vm
