#pragma once
// A small state graph: states play clips; transitions leave a state (or any state) on a named
// trigger, at an exit time, or when both hold. Built once, then shared by animators as
// std::shared_ptr<const AnimatorController>. Names are resolved to indices here.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace vm {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be null: the state moves nothing
  float speed = 1;                            // clip seconds per animator second
};

// What a transition waits for: a trigger, an exit time, or both (then the trigger must be set
// when the exit time is reached or after it).
struct TransitionConditions {
  std::string_view trigger = {};                 // empty: none
  std::optional<float> exitTime = std::nullopt;  // normalised time of the state being left
  float duration = 0;                            // blend seconds; transitions are taken at once
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or kAnyState
  int to = 0;
  int trigger = -1;     // trigger index, or -1
  float exitTime = -1;  // normalised; negative: none
  float duration = 0;

  bool hasExitTime() const { return exitTime >= 0; }
};

class AnimatorController {
 public:
  // The first state added is the default one. Names are unique.
  int addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  void setDefaultState(std::string_view name);
  // A trigger that no transition uses yet (setting it is then harmless).
  int addTrigger(std::string_view name);
  // Transitions are tried in the order added. Unknown states, and transitions with neither a
  // trigger nor an exit time, are refused (std::invalid_argument).
  AnimatorController& addTransition(std::string_view from, std::string_view to,
                                    const TransitionConditions& when);
  AnimatorController& addAnyStateTransition(std::string_view to, const TransitionConditions& when);

  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  // Indices of the transitions that can leave `state` (its own and any state's), in order.
  const std::vector<int>& transitionsFrom(int state) const {
    return leaving_[static_cast<size_t>(state)];
  }
  const std::vector<std::string>& triggers() const { return triggers_; }
  int defaultState() const { return defaultState_; }
  int stateIndex(std::string_view name) const;    // -1 if none
  int triggerIndex(std::string_view name) const;  // -1 if none

 private:
  int requireState(std::string_view name) const;
  AnimatorController& add(int from, std::string_view to, const TransitionConditions& when);
  void indexTransitions();

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<std::vector<int>> leaving_;  // by state
  std::vector<std::string> triggers_;
  int defaultState_ = 0;
};

}  // namespace vm
