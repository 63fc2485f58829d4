/*
 * Drives the train along a timed list of nodes. Points are added after a reset, StartInterpolation
 * completes the list and sets it running, and update then turns the throttle into a speed, the
 * speed into path time, and path time into a position and rotation. Speed and brake flags are
 * shared statics in GameManagerAD, so other components can change the motion between frames. The
 * first and last nodes only shape the curve: the train travels from node 1 to node n - 2.
 */
#include "game/track/SplineInterpolator.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/route/RunFlags.h"
#include "game/track/GameManagerAD.h"
#include "game/track/MathUtils.h"
#include "game/track/SpeedReadout.h"
#include "game/track/ThrottleControl.h"

namespace game {

namespace {

// The states in order of use: Reset accepts points, Once and Loop run the path, and Stopped is
// reached at the end of a Once run. Leaving Stopped takes a call to Reset.
constexpr const char* kResetState = "Reset";
constexpr const char* kOnceState = "Once";
constexpr const char* kLoopState = "Loop";
constexpr const char* kStoppedState = "Stopped";

constexpr int kRedReadout = 80;

// The misuse errors' messages.
constexpr const char* kStartOutsideReset = "First reset, add points and then call here";
constexpr const char* kAddAfterStart = "Cannot add points after start";
constexpr const char* kModeAfterStart = "Cannot change mode after start";
constexpr const char* kTooFewPoints = "Invalid number of points";

// Negative when two quaternions lie on opposite halves of the sphere; q and -q are the same
// rotation, so one of them can then be negated.
float dot4(const vm::Quat& a, const vm::Quat& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

}  // namespace

void SplineInterpolator::resetStatics() {
  resetInterpolatorFlags();
}

void SplineInterpolator::awake() {
  Reset();
  if (mySlider) slider = mySlider->getComponent<vm::Slider>();
  isLerpZero = false;
}

// The index starts at 1 because a segment also reads the node before it.
void SplineInterpolator::Reset() {
  mNodes.clear();
  mState = kResetState;
  mCurrentTime = 0;
  mCurrentIdx = 1;
  mRotations = false;
  mEndPointsMode = eEndPointsMode::AUTO;
}

void SplineInterpolator::AddPoint(const vm::Vec3& pos, const vm::Quat& quat, float timeInSeconds,
                                  const vm::Vec2& easeInOut) {
  if (mState != kResetState) throw SplineError(kAddAfterStart);
  mNodes.push_back(std::make_shared<SplineNode>(pos, quat, timeInSeconds, easeInOut));
}

// Closes the loop with a copy of the first node, then adds an outer node at each end so that the
// curve enters and leaves the join in the same direction. For a square (0,0), (10,0), (10,10),
// (0,10) the outer nodes land on (0,10) and (10,0), the real neighbours of the join. Four markers
// thus become seven nodes. Call it after the last AddPoint.
void SplineInterpolator::SetAutoCloseMode(float joiningPointTime) {
  if (mState != kResetState) throw SplineError(kModeAfterStart);
  mEndPointsMode = eEndPointsMode::AUTOCLOSED;
  // Nothing to close yet; the start then refuses the empty list.
  if (mNodes.empty()) return;

  auto joining = std::make_shared<SplineNode>(*mNodes.front());
  joining->Time = joiningPointTime;
  mNodes.push_back(joining);
  const int n = static_cast<int>(mNodes.size());

  const vm::Vec3 initialDir = vm::math::normalized(node(1).Point - node(0).Point);
  const vm::Vec3 endDir = vm::math::normalized(node(n - 2).Point - node(n - 1).Point);
  const float firstLength = vm::math::distance(node(0).Point, node(1).Point);
  const float lastLength = vm::math::distance(node(n - 2).Point, node(n - 1).Point);

  auto first = std::make_shared<SplineNode>(node(0));
  first->Point = node(0).Point + endDir * firstLength;
  auto last = std::make_shared<SplineNode>(node(n - 1));
  last->Point = node(0).Point + initialDir * lastLength;

  mNodes.insert(mNodes.begin(), first);
  mNodes.push_back(last);
}

void SplineInterpolator::SetExplicitMode() {
  if (mState != kResetState) throw SplineError(kModeAfterStart);
  mEndPointsMode = eEndPointsMode::EXPLICIT;
}

void SplineInterpolator::StartInterpolation(OnEndCallback endCallback, bool bRotations,
                                            eWrapMode mode) {
  if (mState != kResetState) throw SplineError(kStartOutsideReset);
  mState = mode == eWrapMode::ONCE ? kOnceState : kLoopState;
  mRotations = bRotations;
  mOnEndCallback = std::move(endCallback);
  // Must follow the assignment of mRotations, which decides whether SetInput aligns the quaternion
  // signs.
  SetInput();
}

void SplineInterpolator::SetInput() {
  if (mNodes.size() <= 1) throw SplineError(kTooFewPoints);

  if (mRotations) {
    // Each step takes the short way; a flipped node is the one compared with the next.
    for (size_t c = 1; c < mNodes.size(); ++c) {
      vm::Quat& q = mNodes[c]->Rot;
      if (dot4(q, mNodes[c - 1]->Rot) < 0) {
        q.x = -q.x;
        q.y = -q.y;
        q.z = -q.z;
        q.w = -q.w;
      }
    }
  }

  // Explicit mode takes the caller's own end nodes, so at least four are needed. Auto mode repeats
  // the first and last node, which makes two points enough; the repeats share the same node
  // objects. An auto-closed list already has its outer nodes.
  if (mEndPointsMode == eEndPointsMode::EXPLICIT) {
    if (mNodes.size() <= 3) throw SplineError(kTooFewPoints);
  } else if (mEndPointsMode == eEndPointsMode::AUTO) {
    std::shared_ptr<SplineNode> first = mNodes.front();
    std::shared_ptr<SplineNode> last = mNodes.back();
    mNodes.insert(mNodes.begin(), std::move(first));
    mNodes.push_back(std::move(last));
  }
}

void SplineInterpolator::update() {
  // A segment reads four nodes, from one before its start to one after its end.
  if (mState == kResetState || mState == kStoppedState || mNodes.size() < 4) return;

  const float dt = vm::Time::deltaTime();

  // Comes before path time moves, so this frame's travel uses this frame's speed. At tLerp 0.5 and
  // a frame of 0.02 s, path time grows by 0.01.
  stepMotion(dt);

  // A stopped train keeps its path time, while the throttle step and the readout still run.
  if (!GameManagerAD::isTrainStopped) mCurrentTime += dt * GameManagerAD::tLerp;

  showReadout();

  const int n = static_cast<int>(mNodes.size());
  const int i = mCurrentIdx;
  // The index moves by at most one segment a frame. The last segment starts at node n - 3: with
  // seven nodes that is node 4, and the run ends on node 5.
  if (node(i + 1).Time <= mCurrentTime) {
    if (i < n - 3) {
      mCurrentIdx = i + 1;
    } else if (mState == kLoopState) {
      mCurrentTime = 0;
      mCurrentIdx = 1;
    } else {
      mState = kStoppedState;
      // Placed on the end node itself, since path time has usually run past it. The callback comes
      // last, when state and pose are final.
      transform().setPosition(node(n - 2).Point, vm::Move::Driven);
      if (mRotations) transform().setRotation(node(n - 2).Rot, vm::Move::Driven);
      if (mOnEndCallback) mOnEndCallback();
    }
  }

  if (mState != kStoppedState) {
    const int c = mCurrentIdx;
    // The fraction of the segment covered: between nodes at 2 and 4, path time 2.5 gives 0.25.
    // Node times must increase along the path, as their difference is the divisor.
    float u = (mCurrentTime - node(c).Time) / (node(c + 1).Time - node(c).Time);
    // Kept on the segment: path time outruns a whole segment in one frame only on extreme
    // frames, and the rig then waits at the segment's end until the index catches up.
    u = std::clamp(u, 0.0f, 1.0f);
    u = MathUtils::Ease(u, node(c).EaseIO.x, node(c).EaseIO.y);
    transform().setPosition(GetHermiteInternal(c, u), vm::Move::Driven);
    if (mRotations) transform().setRotation(GetSquad(c, u), vm::Move::Driven);
  }
}

// Copies the slider, the shared flags and last frame's values into one input record, lets
// stepThrottle decide, and writes the results back to where the next frame and the other
// components read them.
void SplineInterpolator::stepMotion(float dt) {
  ThrottleInputs in;
  if (slider) {
    in.throttle = slider->value();
    in.low = slider->minValue;
    in.high = slider->maxValue;
  }
  in.hasThrottle = slider != nullptr;
  in.lastThrottle = newSliderValue;
  in.lastSpeed = lastSliderValue;
  in.blend = GameManagerAD::t;
  in.braking = GameManagerAD::isPressed;
  in.stopHeld = GameManagerAD::isStopBtnPressed;
  in.holdAtStop = RunFlags::stpTrain;
  in.approach = RunFlags::stpTrain2;
  in.failure = isLerpZero;
  in.showZero = RunFlags::istlerpZero;

  const ThrottleStep s = stepThrottle(in, dt);

  GameManagerAD::speed = s.rate;
  // The slider is written only when the step moved it, so the player's own setting otherwise
  // stays.
  if (s.moved) slider->setValue(s.throttle);
  newSliderValue = s.readThrottle;
  // Emptied once it has been read, so the next frame sees only what is put in after this.
  GameManagerAD::t = 0;
  lastSliderValue = s.speedMemory;
  GameManagerAD::tLerp = s.speed;
}

void SplineInterpolator::showReadout() {
  if (!speedo) return;
  const int r = speedReadout(GameManagerAD::tLerp);
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, r);
  // to_chars writes no terminator, so the length comes from its end pointer; 16 characters hold
  // any 32-bit int with its sign.
  const std::string_view shown(buf, static_cast<size_t>(end - buf));
  speedo->setText(shown);  // assigns only on a change
  // Never set back here: the speed-limit component recolours the readout every frame.
  if (r >= kRedReadout) speedo->color = vm::Color::red();
}

// The zeros last until the next stepMotion, which writes speed and tLerp anew. Path time is held
// by isTrainStopped, which this handler leaves alone.
void SplineInterpolator::onTriggerEnter(vm::GameObject& other) {
  if (other.compareTag(constants::kStopMarker)) {
    GameManagerAD::t = 0;
    GameManagerAD::speed = 0;
    GameManagerAD::tLerp = 0;
  }
}

// Looks up the position for any path time without touching the run's own time or index; times
// outside the path give its end points.
vm::Vec3 SplineInterpolator::GetHermiteAtTime(float timeParam) const {
  const int n = static_cast<int>(mNodes.size());
  // Before a start, or before the path's first node, there is no segment to read: the path's
  // first point stands in rather than a read outside the list.
  if (n < 4) return mNodes.empty() ? vm::Vec3{0} : node(0).Point;
  if (timeParam >= node(n - 2).Time) return node(n - 2).Point;
  // Written as a negation so that a NaN time also ends here. Past this test the search below moves
  // beyond node 1, so idx is at least 1 and the node before it exists.
  if (!(timeParam >= node(1).Time)) return node(1).Point;
  int c = 1;
  while (c < n - 2 && !(node(c).Time > timeParam)) ++c;
  // The search stops at the first node later than the time. With nodes 1 to 3 at 0, 2 and 4, time
  // 3 stops at node 3, so idx is 2 and u is 0.5.
  const int idx = c - 1;
  float u = (timeParam - node(idx).Time) / (node(idx + 1).Time - node(idx).Time);
  u = MathUtils::Ease(u, node(idx).EaseIO.x, node(idx).EaseIO.y);
  return GetHermiteInternal(idx, u);
}

// A cubic Hermite segment from p1 to p2. Each tangent is half the line between a node's two
// neighbours, so adjoining segments share it. At t = 0.5 the weights are 0.5, 0.5, 0.125 and
// -0.125.
vm::Vec3 SplineInterpolator::GetHermiteInternal(int idxFirstPoint, float t) const {
  const vm::Vec3& p0 = node(idxFirstPoint - 1).Point;
  const vm::Vec3& p1 = node(idxFirstPoint).Point;
  const vm::Vec3& p2 = node(idxFirstPoint + 1).Point;
  const vm::Vec3& p3 = node(idxFirstPoint + 2).Point;
  const vm::Vec3 t1 = 0.5f * (p2 - p0);
  const vm::Vec3 t2 = 0.5f * (p3 - p1);
  const float tt = t * t;
  const float ttt = tt * t;
  const float b1 = 2 * ttt - 3 * tt + 1;
  const float b2 = 3 * tt - 2 * ttt;
  const float b3 = ttt - 2 * tt + t;
  const float b4 = ttt - tt;
  return b1 * p1 + b2 * p2 + b3 * t1 + b4 * t2;
}

vm::Quat SplineInterpolator::GetSquad(int idxFirstPoint, float t) const {
  const vm::Quat& q0 = node(idxFirstPoint - 1).Rot;
  const vm::Quat& q1 = node(idxFirstPoint).Rot;
  const vm::Quat& q2 = node(idxFirstPoint + 1).Rot;
  const vm::Quat& q3 = node(idxFirstPoint + 2).Rot;
  SquadCorners& s = squad_;
  // The control rotations depend only on these four rotations, so they are kept while the train
  // stays on a segment. Comparing values instead of the index means a rebuilt node list cannot
  // leave stale corners behind.
  if (!s.valid || s.q[0] != q0 || s.q[1] != q1 || s.q[2] != q2 || s.q[3] != q3) {
    s = {{q0, q1, q2, q3},
         MathUtils::GetSquadIntermediate(q0, q1, q2),
         MathUtils::GetSquadIntermediate(q1, q2, q3),
         true};
  }
  return MathUtils::GetQuatSquad(t, q1, q2, s.a1, s.a2);
}

// Sets path time to a single frame's travel counted from 0, for example 0.01 at tLerp 0.5 and a
// 0.02 s frame; the speed and the segment index are not changed here.
void SplineInterpolator::StopTrainOnReward() {
  mCurrentTime = vm::Time::deltaTime() * GameManagerAD::tLerp;
}

}  // namespace game
