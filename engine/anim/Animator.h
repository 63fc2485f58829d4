#pragma once
// Plays an AnimatorController on its object: one current state at a time, moved along by the
// animation system each frame in game time, with the clip's pose written to the object's
// local position and rotation (only the channels the clip has keys for), and to the objects below
// it that the clip keys by path (a missing one is left out). Named events of the
// clip reach every behaviour of the object through Behaviour::onAnimationEvent.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vm {

class AnimationSystem;

class Animator : public Component {
 public:
  bool enabled = true;  // a disabled animator neither moves nor fires events
  std::shared_ptr<const AnimatorController> controller;  // a new one starts at its default state
  float speed = 1;  // multiplies every state's speed; negative is taken as 0

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}

  // A set trigger stays set until a transition takes it. False if the controller has no
  // trigger of that name.
  bool setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  // Enters the state at its start. False if there is no such state.
  bool play(std::string_view stateName);
  // Back to the default state at its start, triggers cleared, and the object's local pose
  // as it was when the animator was attached (or at the last captureBindPose()).
  void rebind();
  void captureBindPose();

  // Empty while there is no controller.
  const std::string& currentStateName() const;
  int currentStateIndex() const;  // -1 while there is no controller
  // Time in the current state over its clip's length; grows past 1 (by one per cycle when
  // looping). A state without a clip counts as one second long.
  float normalizedTime() const;

 protected:
  void onAttach() override;
  void onDetach() override;

 private:
  friend class AnimationSystem;

  // Follows a change of `controller`; false while there is nothing to play.
  bool bind() { return controller.get() == bound_ ? bound_ && state_ >= 0 : bindAnew(); }
  bool bindAnew();
  void enter(int state);
  void take(const AnimatorTransition& t);
  bool triggerSet(int i) const;
  int findTrigger(std::string_view name);
  // Moves by `dt` animator seconds, appending the events crossed, in time order.
  void advance(float dt, std::vector<const AnimationEventKey*>& events);
  // False while every way out of the current state waits for a trigger that is not set.
  bool mayLeave();
  int readyTransition() const;
  int nextExit(double until, double& exitAt) const;
  void collectEvents(const AnimationClip* clip, double from, double to,
                     std::vector<const AnimationEventKey*>& events);
  void collectClipEvents(const AnimationClip& clip, double from, double to, bool inclusive,
                         std::vector<const AnimationEventKey*>& events) const;
  // What a rotation channel last wrote: the sample, and the transform's value after it.
  struct WrittenRotation {
    Quat sampled{1, 0, 0, 0};
    Quat stored{1, 0, 0, 0};
    bool valid = false;
    std::size_t segment = 0;  // the keys sampled between, last time
  };
  void applyPose();
  // time_ within the looping clip's cycle: std::fmod(time_, length), bit for bit.
  double loopTime(double length) {
    const double r = std::fma(-cycles_, length, time_);
    return r >= 0 && r < length ? r : wrapLoop(length);
  }
  double wrapLoop(double length);  // loopTime() past a wrap: counts the cycles anew
  static void pose(Transform& t, const Vec3& p);
  static void pose(Transform& t, const Quat& q, WrittenRotation& last);
  static void pose(Transform& t, const std::vector<QuatKey>& keys, float at, WrittenRotation& last);
  void findChildTargets(const AnimationClip& clip);
  double stateLength() const;
  bool stateLoops() const;

  const AnimatorController* bound_ = nullptr;
  std::vector<char> triggers_;  // by trigger index
  size_t triggerHint_ = 0;      // the trigger index found last
  int state_ = -1;
  double time_ = 0;      // seconds into the current state, not wrapped
  double cycles_ = 0;    // whole loops in time_ at the last wrap; a hint only
  bool atEntry_ = true;  // events at the state's very start are still due
  // mayLeave()'s answer for the current state and triggers; -1 once either has changed.
  std::int8_t blocked_ = -1;
  Vec3 bindPosition_{0};
  Quat bindRotation_{1, 0, 0, 0};
  AnimationSystem* system_ = nullptr;
  // A channel of the last posed clip whose object was found below this one.
  struct ChildPose {
    Transform* target;
    std::size_t channel;  // index into the clip's child channels
    WrittenRotation written;
  };
  // In the clip's channel order, missing objects left out. Looked up again for another clip,
  // once objects have been freed, or when the clip has gained channels.
  std::vector<ChildPose> childPoses_;
  WrittenRotation rootRotation_;
  const AnimationClip* targetsOf_ = nullptr;
  std::uint64_t targetsErasures_ = 0;
  std::size_t targetsChannels_ = 0;
};

}  // namespace vm
