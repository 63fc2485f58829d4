// Putting the run back into a known state: the station reset that re-arms the next stop, the
// passengers' home poses, the resumption after a crash, the restart and the stop-hold release.
#include <optional>
#include <span>

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/GameConstants.h"
#include "game/PanelShow.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/cTimer.h"
#include "game/route/GroupPoses.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteControls.h"
#include "game/route/StationTables.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/YellowLineFlags.h"
#include "game/station/BabyDress.h"
#include "game/station/BoardingFlags.h"
#include "game/station/ChildAnimationFlags.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/DoorFlags.h"
#include "game/station/StationNames.h"
#include "game/station/ToyFlags.h"
#include "game/track/InterpolatorFlags.h"
#include "game/track/MotionState.h"
#include "game/track/ThrottleControl.h"

namespace game {

using route::show;

namespace {

constexpr int kSelectionScene = 1;

// The child-and-toy draw: 1 to 8, and the two results that start the event.
constexpr int kDrawFirst = 1;
constexpr int kDrawEnd = 9;
constexpr int kEventDrawA = 3;
constexpr int kEventDrawB = 7;
// Compared with the events already started: a count of 0 or 1 lets the draw decide, and from 2 on
// no event starts whatever number comes up.
constexpr int kMaxEventsBeforeDraw = 1;  // a third event never happens

// Where the passenger groups go back to at a station reset.
struct HomePose {
  route::ObjectField object;  // or, when null, the object found by `objectName`
  std::string_view objectName;
  // Wins over `local`: when a row names a home whose object is null, the position is left as it
  // is, with no fallback to `local`.
  route::ObjectField home;        // world position taken from it; null: `local` or unchanged
  std::optional<vm::Vec3> local;  // local position
  vm::Vec3 rotation;              // local Euler angles
};

using M = MainGamePlay;
constexpr HomePose kUndergroundHomes[] = {
    {&M::UStationPassenger, {}, &M::UStationPassengerPos, std::nullopt, {0, 333.5f, 0}},
    {&M::InPassUnder,
     {},
     nullptr,
     route::kUnderBoardersHome.position,
     route::kUnderBoardersHome.euler},
    {&M::OutP, {}, nullptr, route::kAlightersInTunnel.position, route::kAlightersInTunnel.euler},
};
constexpr HomePose kOvergroundHomes[] = {
    {&M::STP, {}, &M::STPLocation, std::nullopt, {0, 175, 0}},
    {&M::InP, {}, &M::InPLocation, std::nullopt, {0, 54, 0}},
    {&M::BabyP, {}, &M::BabyOrignalPos, std::nullopt, {0, 92.69f, 0}},
    {nullptr, names::kChild, nullptr, std::nullopt, {0, 0, 0}},
};

vm::Animator* animatorOf(vm::GameObject* obj) {
  return obj ? obj->getComponent<vm::Animator>() : nullptr;
}

// Gives null when the object is null or has no children, so callers need only the one test before
// using the animator.
vm::Animator* firstChildAnimator(vm::GameObject* obj) {
  if (!obj || obj->transform().childCount() == 0) return nullptr;
  return obj->transform().getChild(0)->gameObject().getComponent<vm::Animator>();
}

}  // namespace

// Clears what the last stop left behind, puts the passengers back and draws the next child event.
// `isUnderground` must already hold its new value on entry: it picks the marker here, the pose
// table in ResetPassPos and whether the draw takes place at all. That is why enterTunnel and
// leaveTunnel change it before they call.
void MainGamePlay::ResetStation() {
  // Brings the marker back after a resumed crash, where ResumeFromStation hid it.
  show(isUnderground ? UnderEndPointSVR : EndPointSVR, true);

  isTrue = false;
  isPassengerMoving = false;
  isPassengerStopped = false;
  startWalk = false;
  isCameraStopped = false;
  timeup = false;
  Explode = false;

  // With this flag and gotoNextSt false, GotoNew and GotoNextStation return at once, which ends
  // the departure steps they repeat.
  BoardingFlags::isPassMov = false;
  DoorFlags::isDoorClose = false;
  DoorFlags::isDoorOpen = false;
  throttle::handBack(sliderA);
  BoardingFlags::gotoNextSt = false;
  YellowLineFlags::isYellowCol = false;

  ResetPassPos();

  BoardingFlags::stopPass = false;
  isScored = false;
  BoardingFlags::stopPas = false;
  isUnderOutStop = false;
  isAnimOutsideSt = false;
  isAnimUnderSt = false;
  stpTrain2 = true;

  ChildAnimationFlags::isEventTriggered = false;
  ChildAnimationFlags::isUpCompleted = false;
  ChildAnimationFlags::isTurnComplete = false;

  rebindChildAnimator();
  if (vm::Animator* toy = animatorOf(Teddy)) toy->rebind();

  BoardingFlags::isBabyBoarded = true;
  ChildEventFlags::isBabyOut = false;

  if (!isUnderground) drawChildEvent();
  // Repeated because the draw may just have switched this animator on or off.
  rebindChildAnimator();
}

// Two of the eight results start the event. A 3 with babyCount at 0 raises the count to 1 and sets
// isfunnyStart, which enterStation reads after the reset to pick the time allowance. A 5 leaves
// the count alone and shows Teddy.
void MainGamePlay::drawChildEvent() {
  ChildEventFlags::indexPtr = vm::Random::range(kDrawFirst, kDrawEnd);
  const bool drawn =
      ChildEventFlags::indexPtr == kEventDrawA || ChildEventFlags::indexPtr == kEventDrawB;

  if (ChildEventFlags::babyCount > kMaxEventsBeforeDraw) {
    ChildEventFlags::isfunnyStart = false;
    show(TeddyOnGround, false);
    route::setVolume(FunnyTrigger, false);
    show(Teddy, false);
    setChildAnimator(false);
    ChildEventFlags::babyLerp = false;
  } else if (drawn) {
    setChildAnimator(true);
    ++ChildEventFlags::babyCount;
    ChildEventFlags::isfunnyStart = true;
    show(TeddyOnGround, true);
    route::setVolume(FunnyTrigger, true);
    ToyFlags::isPick = false;
    show(Teddy, false);
    ChildEventFlags::babyLerp = true;
    route::setVolume(find(names::kCompanion), true);
    if (vm::GameObject* dress = find(constants::kChildDress))
      if (auto* outfit = dress->getComponent<BabyDress>()) outfit->Dress();
    // Overrides the show at the top of this branch: with `islastpas` set the event still runs, but
    // TeddyOnGround stays hidden.
    show(TeddyOnGround, !islastpas);
  } else {
    ChildEventFlags::isfunnyStart = false;
    show(TeddyOnGround, false);
    route::setVolume(FunnyTrigger, false);
    show(Teddy, true);
  }

  // Follows the three branches rather than belonging to one, so a 5 drawn past the event limit
  // comes through here too.
  if (!drawn) {
    setChildAnimator(false);
    route::setVolume(FunnyTrigger, false);
    route::setVolume(find(names::kCompanion), false);
    ChildEventFlags::isfunny = false;
    ChildEventFlags::babyLerp = false;
  }

  if (vm::GameObject* dress = find(constants::kChildDress))
    if (auto* outfit = dress->getComponent<BabyDress>()) outfit->Dress();
}

void MainGamePlay::setChildAnimator(bool on) {
  if (vm::Animator* child = firstChildAnimator(BabyP)) child->enabled = on;
}

void MainGamePlay::rebindChildAnimator() {
  if (vm::Animator* child = firstChildAnimator(BabyP)) child->rebind();
}

// Walks the table for the current surroundings and skips a row whose object is not found. Rotation
// is written for every object found, even one whose position stays put. OutP has a row only in the
// underground table, so in the open air its pose is left to leaveTunnel and GotoNextStation.
void MainGamePlay::ResetPassPos() {
  const std::span<const HomePose> rows =
      isUnderground ? std::span<const HomePose>(kUndergroundHomes) : kOvergroundHomes;
  for (const HomePose& row : rows) {
    vm::GameObject* obj = row.object ? this->*row.object : find(row.objectName);
    if (!obj) continue;
    if (row.home) {
      if (vm::GameObject* home = this->*row.home)
        obj->transform().setPosition(home->transform().position());
    } else if (row.local) {
      obj->transform().setLocalPosition(*row.local);
    }
    obj->transform().setLocalEulerAngles(row.rotation);
  }
}

// Undoes crashAtPlatform: what that method hides, locks or stops is given back here, so a new step
// there usually needs its counterpart in this one.
void MainGamePlay::ResumeFromStation() {
  vm::Time::setTimeScale(1);
  show(breakglass, false);
  Explode = false;
  showPanel(GO, false);

  throttle::handBackAtZero(sliderA);
  route::setInteractable(stopBtn, true);
  show(stName, true);

  setDrivingClicks(true);

  // The crash hides all five groups wherever it happens, so all five return without a look at
  // `isUnderground`.
  show(STP, true);
  show(InP, true);
  show(OutP, true);
  show(SittingPassenger, true);
  show(InPassUnder, true);

  SpeedLimit::isLimit5 = false;
  setFreeLook(true);
  if (auto* limits = gameObject().getComponent<SpeedLimit>()) limits->ResetColor();

  // The crashed station's marker stays down: the train drives on to the next station.
  if (isUnderground) {
    show(UnderEndPointSVR, false);
    if (vm::GameObject* pose = find(constants::kResumeViewUnder))
      if (cam) cam->transform().setPosition(pose->transform().position());
  } else {
    show(EndPointSVR, false);
    if (cam && camposNew) cam->transform().setPosition(camposNew->position());
  }
  // Clears the tilt and turn of the crash view, which placeCamera wrote as local angles.
  if (cam) cam->transform().setLocalEulerAngles({0, 0, 0});

  if (!LoadingScreen::isFreeMode)
    if (cTimer* timer = cTimer::onMainCamera(gameObject().world())) {
      // The crash raised this flag, so it is lowered before the countdown starts again.
      timer->stop = false;
      timer->startTimer(cTimer::timeLeft1);
    }

  InterpolatorFlags::isLerpZero = false;
}

void MainGamePlay::restart() {
  // A derailment leaves the time scale at 0, and the new run has to start with time moving.
  vm::Time::setTimeScale(1);
  loadScene(kSelectionScene);
  // This speed is not a member of the route object, so loading a scene does not by itself clear
  // it.
  MotionState::tLerp = 0;
  throttle::toZero(sliderA);
}

// Called on each throttle press. The hold set by stopAtMarker ends with the first press after
// doorOpenBtn has cleared `isTrue`.
void MainGamePlay::resetTr() {
  // During the station-view glide the hold stays: the doors come first.
  if (!isTrue) stpTrain = false;
}

}  // namespace game
