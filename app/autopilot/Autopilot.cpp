#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/headless/RunScriptWriter.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

namespace app::autopilot {

namespace {

constexpr float kMetresPerSecondAt1Kmh = 1000.0f / 3600.0f;
constexpr float kBrakeAbove = 2;          // km/h over the allowed speed that calls for the brake
constexpr float kBrakeBelow = 2;          // km/h under it that lets the brake go
constexpr float kFullThrottleBelow = 6;   // km/h under it that calls for full throttle
constexpr float kLeaveSlowing = 15;       // km/h under the curve that ends the slowing
constexpr float kThrottleSlack = 0.015f;  // a smaller change of throttle is not worth a drag
constexpr double kTapPause = 0.5;         // seconds between two taps, as a hand needs
constexpr double kBoardersStill = 0.5;    // seconds the boarders stand before they count as in
constexpr double kChildStill = 1.0;       // seconds the child stands before it counts as back
constexpr double kLongestWait = 90;
constexpr double kOfferWait = 10;  // seconds a watched video may take to give the run back
// Seconds left on the leg's clock at which the doors close whoever is still on the platform
// (the child out after its toy): a time-up would cost the run, a boarder left behind only 100.
constexpr int kLeaveWithSecondsLeft = 1;
constexpr float kStill = 1e-4f;  // metres a frame that count as standing
constexpr float kFixReach = 40;  // metres a fix may move the reckoning

bool moved(const vm::Vec3& a, const vm::Vec3& b) {
  return glm::length(a - b) > kStill;
}

ScriptAction action(ActionKind kind, float value = 0) {
  ScriptAction a;
  a.kind = kind;
  a.value = value;
  return a;
}

ScriptAction on(ActionKind kind, Control c) {
  ScriptAction a;
  a.kind = kind;
  a.text = Sight::nameOf(c);
  return a;
}

}  // namespace

Autopilot::Autopilot(RouteKnowledge route) : route_(std::move(route)) {}

void Autopilot::restart() {
  s_ = 0;
  lastReadout_ = 0;
  lastSign_ = -1;
  lastStation_.clear();
  next_ = 0;
  phase_ = Phase::Driving;
  braking_ = slowing_ = false;
  done_ = false;
}

void Autopilot::learnRoute(const std::string& scene) {
  // Level scenes are "L1" ... "L4"; any other scene leaves the route as it is.
  if (scene.size() != 2 || scene[0] != 'L' || scene[1] < '1' || scene[1] > '4') return;
  if (route_.line == scene) return;
  try {
    route_ = RouteKnowledge::forLevel(scene[1] - '0');
  } catch (const std::exception&) {
    route_ = {};
  }
}

void Autopilot::setEngaged(vm::Engine& engine, bool engaged) {
  if (engaged_ && !engaged) letGo(engine, lastTime_);
  engaged_ = engaged;
}

void Autopilot::frame(vm::Engine& engine, double t) {
  lastTime_ = t;
  const long loads = sight_.sceneLoads();
  sight_.refresh(engine);
  if (sight_.sceneLoads() != loads) {
    if (hands_.leverHeld() || braking_) letGo(engine, t);
    restart();
    learnRoute(engine.scenes().activeSceneName());
  }
  if (lost()) return;
  watch(engine);
  if (engaged_ && !done_) act(engine, t);
}

// Dead reckoning from the readout and the clock, and a fix at each sign or station name.
void Autopilot::watch(vm::Engine& engine) {
  const float dt = engine.time().deltaTime;
  s_ += static_cast<float>(lastReadout_) * kMetresPerSecondAt1Kmh * dt;
  lastReadout_ = sight_.readout();

  if (const std::string_view name = sight_.stationName(); name != lastStation_) {
    lastStation_ = std::string(name);
    for (size_t i = next_; i < route_.stations.size(); ++i) {
      if (route_.stations[i].name != name) continue;
      if (std::abs(route_.stations[i].volume - s_) <= kFixReach) s_ = route_.stations[i].volume;
      next_ = i;
      break;
    }
  }
  if (const int sign = sight_.limitSign(); sign != lastSign_) {
    if (lastSign_ >= 0)
      if (const LimitSign* g = route_.signNear(s_, sign, kFixReach)) s_ = g->at;
    lastSign_ = sign;
  }

  if (sight_.shown(Panel::LevelComplete)) done_ = true;
  if (next_ >= route_.stations.size() && s_ > route_.end + 30) done_ = true;

  // Arrival: the controls are taken away once the train is in the platform.
  if (phase_ == Phase::Driving && next_ < route_.stations.size() &&
      s_ > route_.stations[next_].volume && !sight_.clickable(Control::Throttle) &&
      lastReadout_ == 0 && !sight_.shown(Panel::BrokenGlass)) {
    phase_ = Phase::Standing;
    s_ = route_.stations[next_].stop;
    standingClock_ = 0;
    closeShownAt_ = -1;
    boardersMoved_ = false;
  }
  // Whoever works the doors, the driver watches the platform once they are open (the close
  // button is up from then on).
  if (phase_ == Phase::Standing) {
    standingClock_ += dt;
    const bool doorsOpen = sight_.clickable(Control::DoorClose);
    if (doorsOpen && closeShownAt_ < 0)
      closeShownAt_ = boardersStillSince_ = childStillSince_ = standingClock_;
    const vm::Vec3 b = sight_.positionOf(Watched::Boarders);
    const vm::Vec3 u = sight_.positionOf(Watched::UnderBoarders);
    const vm::Vec3 c = sight_.positionOf(Watched::ChildCarrier);
    const vm::Vec3 k = sight_.positionOf(Watched::Child);
    if (doorsOpen) {
      if (moved(b, boarders_) || moved(u, underBoarders_)) {
        boardersMoved_ = true;
        boardersStillSince_ = standingClock_;
      }
      if (moved(c, carrier_) || moved(k, child_) || sight_.shown(Watched::ToyOnGround))
        childStillSince_ = standingClock_;
    }
    boarders_ = b;
    underBoarders_ = u;
    carrier_ = c;
    child_ = k;
  }
  // The controls come back only once the train may leave, whoever closed the doors.
  if (phase_ != Phase::Driving && sight_.clickable(Control::Throttle)) {
    phase_ = Phase::Driving;
    ++next_;
  }
}

void Autopilot::act(vm::Engine& engine, double t) {
  if (handleFailure(engine, t)) return;
  if (sight_.clickable(Control::WorkZoneHint) && t - lastTap_ >= kTapPause) {
    // One finger: the lever is let go for the tap and taken again next frame.
    if (hands_.leverHeld()) play(engine, action(ActionKind::LeverRelease), t);
    tap(engine, Control::WorkZoneHint, t);
    return;
  }
  switch (phase_) {
    case Phase::Driving:
      drive(engine, t);
      break;
    case Phase::Standing:
    case Phase::Leaving:
      stand(engine, t);
      break;
  }
}

bool Autopilot::handleFailure(vm::Engine& engine, double t) {
  static constexpr Control kOffers[] = {Control::WatchVideo, Control::GameOverWatchVideo,
                                        Control::TimeUpWatchVideo, Control::BurnedWatchVideo};
  static constexpr Control kRetries[] = {Control::GameOverRetry, Control::TimeUpRetry,
                                         Control::BurnedRetry, Control::Retry};
  for (Control c : kOffers)
    if (sight_.clickable(c)) {
      if (hands_.leverHeld() || braking_) letGo(engine, t);
      if (t - lastTap_ >= kTapPause && tap(engine, c, t)) {
        lastOffer_ = t;
        // A crash in a platform (the windscreen cracked) skips that station once the run
        // goes on: the train stays where it stopped and drives on to the next one.
        if (sight_.shown(Panel::BrokenGlass) && next_ < route_.stations.size() &&
            s_ >= route_.stations[next_].volume) {
          ++next_;
          phase_ = Phase::Driving;
        }
      }
      return true;
    }
  // Only a retry left: the run is lost (a retry leaves the level). A watched video may still
  // be coming back, so the driver gives it time first.
  for (Control c : kRetries)
    if (sight_.clickable(c)) {
      if (hands_.leverHeld() || braking_) letGo(engine, t);
      if (t - lastOffer_ > kOfferWait) done_ = true;
      return true;
    }
  return false;
}

void Autopilot::drive(vm::Engine& engine, double t) {
  if (!sight_.clickable(Control::Throttle)) {
    // Waiting for the start signal, or frozen by a failure: hands off.
    if (hands_.leverHeld() || braking_) letGo(engine, t);
    return;
  }
  const float v = static_cast<float>(lastReadout_);
  const RouteKnowledge::Allowance allowance = route_.allowedAt(s_, next_);
  const float allowed = allowance.now;

  // The knob as it stands: the game moves it too (the brake, the creep, a resumed run).
  const float knob = sight_.throttleValue(), top = sight_.throttleTop();
  auto differs = [&](float u) { return std::abs(knob - std::min(u, top)) > kThrottleSlack; };

  const LeverHold* hold = route_.leverHoldAt(s_);
  if (hands_.leverHeld()) {
    if (!hold) play(engine, action(ActionKind::LeverRelease), t);
    return;  // the one finger is on the lever
  }
  if (hold && !braking_ && sight_.clickable(Control::SwitchLever)) {
    const float u = hold->target / 100;
    if (differs(u)) setThrottle(engine, u, t);
    play(engine, action(ActionKind::Lever, 1), t);
    return;
  }

  if (braking_) {
    if (v <= std::max(allowed - kBrakeBelow, RouteKnowledge::kCreep + 1)) {
      play(engine, on(ActionKind::Release, Control::StopButton), t);
      braking_ = false;
    } else {
      return;
    }
  } else if (v > allowed + kBrakeAbove && v > 0 && sight_.clickable(Control::StopButton)) {
    play(engine, on(ActionKind::Press, Control::StopButton), t);
    braking_ = true;
    return;
  }

  // Near the slowing curve of a limit ahead the throttle goes straight to what that limit
  // asks and stays there: the train coasts down along the curve, with the brake where
  // coasting is too slow, until the limit is reached or left far behind.
  if (allowance.goal < allowed && allowed - v < kFullThrottleBelow) slowing_ = true;
  if (allowance.goal >= allowed || allowed - v > kLeaveSlowing) slowing_ = false;
  float u = allowed / 100;
  if (slowing_)
    u = allowance.goal / 100;
  else if (v < allowed - kFullThrottleBelow &&
           (knob >= top || v < allowed - 2 * kFullThrottleBelow))
    u = 1;
  u = std::round(u * 100) / 100;
  if (differs(u)) setThrottle(engine, u, t);
}

void Autopilot::stand(vm::Engine& engine, double t) {
  if (braking_ || hands_.leverHeld()) letGo(engine, t);
  if (phase_ != Phase::Standing || t - lastTap_ < kTapPause) return;
  if (sight_.clickable(Control::DoorOpen)) {
    tap(engine, Control::DoorOpen, t);
    return;
  }
  if (closeShownAt_ >= 0 && sight_.clickable(Control::DoorClose) &&
      (boardingDone() || standingClock_ - closeShownAt_ > kLongestWait || runningOut()) &&
      tap(engine, Control::DoorClose, t))
    phase_ = Phase::Leaving;
}

// In Timer Mode, the leg's clock is nearly out: waiting longer would end the run.
bool Autopilot::runningOut() const {
  const std::optional<int> left = sight_.secondsLeft();
  return left && *left <= kLeaveWithSecondsLeft;
}

// The boarders have walked in and stand still, and the child is back with its toy.
bool Autopilot::boardingDone() const {
  return boardersMoved_ && standingClock_ - boardersStillSince_ >= kBoardersStill &&
         standingClock_ - childStillSince_ >= kChildStill && !sight_.shown(Watched::ToyOnGround);
}

void Autopilot::play(vm::Engine& engine, ScriptAction a, double t) {
  a.time = t;
  hands_.perform(engine, a);
  if (recorder_) recorder_->add(std::move(a));
}

bool Autopilot::tap(vm::Engine& engine, Control c, double t) {
  lastTap_ = t;
  if (!sight_.reachable(engine, c)) return false;
  play(engine, on(ActionKind::Tap, c), t);
  return true;
}

void Autopilot::setThrottle(vm::Engine& engine, float v, double t) {
  // Under a panel or an overlay the throttle cannot be touched; the next frame tries again.
  if (!sight_.reachable(engine, Control::Throttle)) return;
  play(engine, action(ActionKind::Throttle, v), t);
}

void Autopilot::letGo(vm::Engine& engine, double t) {
  if (hands_.leverHeld()) play(engine, action(ActionKind::LeverRelease), t);
  if (braking_ && sight_.object(Control::StopButton) &&
      sight_.object(Control::StopButton)->activeInHierarchy())
    play(engine, on(ActionKind::Release, Control::StopButton), t);
  braking_ = false;
}

}  // namespace app::autopilot
