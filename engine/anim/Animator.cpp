/*
 * Runs a state machine over clips and writes the resulting pose to transforms. A step binds to the
 * current controller, then alternates between taking transitions and playing time until the
 * frame's time is spent, gathering the events it crosses, and finally applies the pose. Code that
 * reads bound_ or indexes by state_ relies on a successful bind(), so callers bind first or
 * compare the controller themselves. The last written rotations and the child objects found are
 * cached between frames to avoid needless writes and lookups.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/scene/GameObject.h"

namespace vm {

namespace {
// Accumulated frame times miss exact key times by rounding; within this they count as met.
constexpr double kEpsilon = 1e-6;
// Shorter clips are timed as this long, so a looping clip cannot spin without end.
constexpr double kMinLength = 1e-3;
// A chain of zero-time transitions stops here within one step.
constexpr int kMaxTransitionsPerStep = 16;

// Gives currentStateName() something lasting to refer to when there is no state.
const std::string kNoState;
}  // namespace

// Drops what belonged to the previous controller. Clearing targetsOf_ forces a new child lookup
// even if a new clip lies at the old one's address. Without any states state_ stays -1, which
// keeps bind() false.
bool Animator::bindAnew() {
  bound_ = controller.get();
  targetsOf_ = nullptr;
  triggers_.assign(bound_ ? bound_->triggers().size() : 0, 0);
  state_ = -1;
  if (bound_ && !bound_->states().empty())
    enter(std::clamp(bound_->defaultState(), 0, static_cast<int>(bound_->states().size()) - 1));
  return bound_ && state_ >= 0;
}

// Entering the current state again restarts it. The cached blocked_ answer depends on the state,
// so it is dropped here.
void Animator::enter(int state) {
  state_ = state;
  time_ = 0;
  atEntry_ = true;
  blocked_ = -1;
}

bool Animator::triggerSet(int i) const {
  return i >= 0 && static_cast<size_t>(i) < triggers_.size() && triggers_[static_cast<size_t>(i)];
}

void Animator::take(const AnimatorTransition& t) {
  if (t.trigger >= 0 && static_cast<size_t>(t.trigger) < triggers_.size())
    triggers_[static_cast<size_t>(t.trigger)] = 0;
  enter(t.to);
}

// Game code sets the same trigger frame after frame: the last one found is tried first.
int Animator::findTrigger(std::string_view name) {
  const std::vector<std::string>& names = bound_->triggers();
  // The name is compared again because the hint may come from another controller.
  if (triggerHint_ < names.size() && names[triggerHint_] == name)
    return static_cast<int>(triggerHint_);
  const int i = bound_->triggerIndex(name);
  if (i >= 0) triggerHint_ = static_cast<size_t>(i);
  return i;
}

bool Animator::setTrigger(std::string_view name) {
  if (!bind()) return false;
  int i = findTrigger(name);
  if (i < 0) return false;
  // An index past the end belongs to a trigger that was not counted at binding; the slots added
  // for it start unset.
  if (static_cast<size_t>(i) >= triggers_.size()) triggers_.resize(static_cast<size_t>(i) + 1, 0);
  // Only a change from unset to set can open a way out, so setting the same trigger every frame
  // keeps the cached answer.
  if (!triggers_[static_cast<size_t>(i)]) blocked_ = -1;
  triggers_[static_cast<size_t>(i)] = 1;
  return true;
}

void Animator::resetTrigger(std::string_view name) {
  if (!bind()) return;
  int i = findTrigger(name);
  // blocked_ may go on reporting an open way out. That costs only a scan, as readyTransition() and
  // nextExit() test the triggers themselves.
  if (i >= 0 && static_cast<size_t>(i) < triggers_.size()) triggers_[static_cast<size_t>(i)] = 0;
}

bool Animator::isTriggerSet(std::string_view name) const {
  // A const query cannot bind. A newly assigned controller has no triggers set yet, so false is
  // already the right answer.
  if (controller.get() != bound_ || !bound_) return false;
  return triggerSet(bound_->triggerIndex(name));
}

bool Animator::play(std::string_view stateName) {
  if (!bind()) return false;
  int i = bound_->stateIndex(stateName);
  if (i < 0) return false;
  enter(i);
  return true;
}

void Animator::rebind() {
  transform().setLocalPosition(bindPosition_);
  transform().setLocalRotation(bindRotation_);
  // With bound_ cleared, bind() starts afresh even for the same controller. If the controller is
  // null, bind() sees two equal pointers and skips bindAnew(), so the triggers and state have to
  // be cleared here.
  bound_ = nullptr;
  triggers_.clear();
  state_ = -1;
  bind();
}

void Animator::captureBindPose() {
  bindPosition_ = transform().localPosition();
  bindRotation_ = transform().localRotation();
}

const std::string& Animator::currentStateName() const {
  int i = currentStateIndex();
  return i >= 0 ? controller->states()[static_cast<size_t>(i)].name : kNoState;
}

int Animator::currentStateIndex() const {
  if (!controller || controller->states().empty()) return -1;
  // Not bound yet: answers with the state that bindAnew() would enter.
  if (controller.get() != bound_)
    return std::clamp(controller->defaultState(), 0,
                      static_cast<int>(controller->states().size()) - 1);
  return state_;
}

float Animator::normalizedTime() const {
  if (!bound_ || controller.get() != bound_ || state_ < 0) return 0;
  return static_cast<float>(time_ / stateLength());
}

double Animator::stateLength() const {
  const AnimationClip* clip = bound_->states()[static_cast<size_t>(state_)].clip.get();
  if (!clip) return 1.0;
  // The lower limit also keeps the divisions by this length finite: a clip of length 0 counts as
  // 0.001 seconds.
  return std::max<double>(clip->length, kMinLength);
}

bool Animator::stateLoops() const {
  const AnimationClip* clip = bound_->states()[static_cast<size_t>(state_)].clip.get();
  return clip && clip->loop;
}

int Animator::readyTransition() const {
  const auto& ts = bound_->transitions();
  // In a 2 second state, time_ = 0.9999995 gives just over 0.5, so an exit time of 0.5 counts as
  // met despite the rounding. The first ready transition in transitionsFrom() order wins.
  const double n = (time_ + kEpsilon) / stateLength();
  for (int i : bound_->transitionsFrom(state_)) {
    const AnimatorTransition& t = ts[static_cast<size_t>(i)];
    if (t.trigger >= 0 && !triggerSet(t.trigger)) continue;
    if (t.hasExitTime()) {
      // A looping state's fractional exit time recurs every cycle: only a crossing counts.
      if (stateLoops() && t.exitTime < 1) continue;
      if (n < t.exitTime) continue;
    }
    return i;
  }
  return -1;
}

// Finds the earliest exit after time_ and up to `until`; on a tie the one listed first stays.
// exitAt is written only when an exit is found.
int Animator::nextExit(double until, double& exitAt) const {
  const auto& ts = bound_->transitions();
  const double length = stateLength();
  int best = -1;
  for (int i : bound_->transitionsFrom(state_)) {
    const AnimatorTransition& t = ts[static_cast<size_t>(i)];
    if (!t.hasExitTime()) continue;
    if (t.trigger >= 0 && !triggerSet(t.trigger)) continue;
    double at;
    if (stateLoops() && t.exitTime < 1) {
      // With length 2, exit time 0.25 and time_ = 5, this cycle's exit is at (2 + 0.25) * 2 = 4.5,
      // already past, so the next one is at 6.5.
      at = (std::floor(time_ / length) + t.exitTime) * length;
      if (at <= time_ + kEpsilon) at += length;
    } else {
      at = t.exitTime * length;
      if (at <= time_ + kEpsilon) continue;  // already past: readyTransition's business
    }
    if (at > until + kEpsilon) continue;
    if (best < 0 || at < exitAt) {
      best = i;
      exitAt = at;
    }
  }
  return best;
}

// Small enough to be folded into advance(): most clips have no events.
void Animator::collectEvents(const AnimationClip* clip, double from, double to,
                             std::vector<const AnimationEventKey*>& events) {
  // Returning before atEntry_ is cleared keeps events at the state's start due until time really
  // moves.
  if (to <= from) return;
  const bool inclusive = atEntry_;
  atEntry_ = false;
  if (clip && !clip->events().empty()) collectClipEvents(*clip, from, to, inclusive, events);
}

void Animator::collectClipEvents(const AnimationClip& clip, double from, double to, bool inclusive,
                                 std::vector<const AnimationEventKey*>& events) const {
  // Each event fires when its time falls in (from, to], or [from, to] on entering the state.
  const double lo = inclusive ? from - kEpsilon : from + kEpsilon;
  // Both ends shift by the same amount, so no event fires twice. An event at 0.5 fires in a step
  // ending at 0.4999995; the next step's lo is 0.5000005, which excludes it.
  const double hi = to + kEpsilon;
  if (!clip.loop) {
    for (const AnimationEventKey& e : clip.events())
      if (e.time > lo && e.time <= hi) events.push_back(&e);
    return;
  }
  const double length = stateLength();
  // Starts at the cycle that holds lo. With length 2 and an event at 0.5, moving from 3.9 to 4.6
  // tries 2.5 (too early), then 4.5, which fires. On entry lo is just below 0; without the max,
  // cycle -1 would place an event at the clip's end at time 0 and fire it at once.
  for (double cycle = std::max(0.0, std::floor(lo / length)); cycle * length <= hi; ++cycle)
    for (const AnimationEventKey& e : clip.events()) {
      double at = cycle * length + e.time;
      if (at > lo && at <= hi) events.push_back(&e);
    }
}

bool Animator::mayLeave() {
  // A state without transitions stays blocked. One that waits only for an exit time counts as
  // open, because passing time does not reset this cache.
  if (blocked_ < 0) {
    blocked_ = 1;
    for (int i : bound_->transitionsFrom(state_)) {
      const AnimatorTransition& t = bound_->transitions()[static_cast<size_t>(i)];
      if (t.trigger < 0 || triggerSet(t.trigger)) {
        blocked_ = 0;
        break;
      }
    }
  }
  return blocked_ == 0;
}

void Animator::advance(float dt, std::vector<const AnimationEventKey*>& events) {
  if (!bind()) return;
  // At speed 0 nothing plays, but the loop still runs, so a transition that is ready now is taken.
  double remaining = static_cast<double>(dt) * std::max(0.0f, speed);
  for (int hop = 0; hop < kMaxTransitionsPerStep; ++hop) {
    const bool leaving = mayLeave();
    // Ready transitions use up no time, hence the limit on hops. When it is reached, the rest of
    // the frame's time is dropped.
    if (int t = leaving ? readyTransition() : -1; t >= 0) {
      take(bound_->transitions()[static_cast<size_t>(t)]);
      continue;
    }
    if (remaining <= 0) break;
    const AnimatorState& state = bound_->states()[static_cast<size_t>(state_)];
    const double rate = std::max(0.0f, state.speed);
    // A state at speed 0 holds its time; leaving here also avoids dividing by zero below.
    if (rate <= 0) break;
    const double target = time_ + remaining * rate;
    double exitAt = 0;
    if (int t = leaving ? nextExit(target, exitAt) : -1; t >= 0) {
      collectEvents(state.clip.get(), time_, exitAt, events);
      // Time left is in animator seconds, before the state's own speed. At rate 2, going from 0.9
      // to an exit at 1.0 uses 0.05; of 0.1 remaining, 0.05 carries on in the next state. The
      // tolerance in nextExit() can leave a tiny negative rest, which ends the loop.
      remaining -= (exitAt - time_) / rate;
      time_ = exitAt;
      applyPose();  // the state's last pose stays on channels the next one does not key
      take(bound_->transitions()[static_cast<size_t>(t)]);
      continue;
    }
    collectEvents(state.clip.get(), time_, target, events);
    time_ = target;
    break;
  }
  // Also reached when no time was played, so a state just entered shows its first pose in the same
  // frame.
  applyPose();
}

void Animator::applyPose() {
  const AnimationClip* clip = bound_->states()[static_cast<size_t>(state_)].clip.get();
  if (!clip || !clip->hasPose()) return;
  double t = clip->loop ? loopTime(std::max<double>(clip->length, kMinLength))
                        : std::min<double>(time_, clip->length);
  auto at = static_cast<float>(t);
  if (clip->hasPosition()) pose(transform(), clip->samplePosition(at));
  // rootRotation_ carries over between clips. Its segment may not fit the new keys; sample()
  // checks it and searches if need be.
  if (clip->hasRotation()) pose(transform(), clip->rotationKeys(), at, rootRotation_);
  const std::vector<ChildChannel>& channels = clip->childChannels();
  if (channels.empty()) return;
  // childPoses_ holds plain pointers, so this check has to come before they are used: an erasure
  // may have freed a target.
  if (targetsOf_ != clip || targetsErasures_ != gameObject().world().erasures() ||
      targetsChannels_ != channels.size())
    findChildTargets(*clip);
  for (ChildPose& c : childPoses_) {
    const ChildChannel& channel = channels[c.channel];
    if (!channel.position.empty()) pose(*c.target, AnimationClip::sample(channel.position, at));
    const std::vector<QuatKey>& keys = channel.rotation;
    // A single key needs no sampling and is written again only if the object's rotation is no
    // longer what was stored.
    if (keys.size() > 1)
      pose(*c.target, AnimationClip::sample(keys, at, c.written.segment), c.written);
    else if (!keys.empty() && (!c.written.valid || c.target->localRotation() != c.written.stored))
      pose(*c.target, keys.front().value, c.written);
  }
}

// loopTime() tries the whole cycles of the last wrap first: with the right count the remainder is
// exact, and with a wrong one it falls outside [0, length).
double Animator::wrapLoop(double length) {
  const double t = math::cycleTime(time_, length);
  // With length 2 and time_ = 5, t is 1 and cycles_ becomes 2. At 5.5 loopTime() gets 1.5
  // directly; at 6.1 it gets 2.1, out of range, and the count becomes 3.
  cycles_ = std::round((time_ - t) / length);
  return t;
}

// A channel whose value has not changed since this animator wrote it is left alone: no write,
// no dirty subtree.
void Animator::pose(Transform& t, const Vec3& p) {
  if (t.localPosition() != p) t.setLocalPosition(p, Move::Driven);
}

void Animator::pose(Transform& t, const std::vector<QuatKey>& keys, float at,
                    WrittenRotation& last) {
  // One key holds one rotation: the test below without the sampling.
  if (keys.size() == 1 && last.valid && last.sampled == keys.front().value &&
      t.localRotation() == last.stored)
    return;
  pose(t, AnimationClip::sample(keys, at, last.segment), last);
}

void Animator::pose(Transform& t, const Quat& q, WrittenRotation& last) {
  // The first comparison tells whether the animation has moved on, the second whether other code
  // has turned the object since.
  if (last.valid && last.sampled == q && t.localRotation() == last.stored) return;
  t.setLocalRotation(q, Move::Driven);
  last.sampled = q;
  // Read back rather than copied from q, so the comparison holds even if the transform returns a
  // slightly different value.
  last.stored = t.localRotation();
  last.valid = true;
}

void Animator::findChildTargets(const AnimationClip& clip) {
  targetsOf_ = &clip;
  targetsErasures_ = gameObject().world().erasures();
  targetsChannels_ = clip.childChannels().size();
  childPoses_.clear();
  for (size_t i = 0; i < targetsChannels_; ++i) {
    Transform* at = &transform();
    std::string_view rest = clip.childChannels()[i].path;
    // "Arm/Hand" looks up "Arm", then "Hand" below it. Without a slash, substr(0, npos) takes the
    // whole rest. A missing name ends the walk with null.
    while (at && !rest.empty()) {
      const size_t slash = rest.find('/');
      at = at->find(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    // An empty path never leaves the animated object and is left out, since the clip's own
    // channels pose that one.
    if (at && at != &transform()) childPoses_.push_back(ChildPose{at, i, {}});
  }
}

void Animator::onAttach() {
  captureBindPose();
  // Without an engine the animator joins no system, and system_ stays null for onDetach().
  if (Engine* e = gameObject().world().engine()) {
    system_ = &e->animation();
    system_->add(*this);
  }
}

void Animator::onDetach() {
  if (system_) system_->remove(*this);
  system_ = nullptr;
}

}  // namespace vm
