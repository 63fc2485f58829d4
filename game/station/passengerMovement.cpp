/*
 * Moves the passenger groups at a station and settles the stop once the close button is pressed.
 * While the doors are open, `update` eases alighters, boarders and the child toward their targets;
 * platform walkers follow their own flags. `doorCloseBtn1` freezes boarding and schedules
 * `CloseDoor`, which judges the stop and schedules the announcement and the timer restart. The
 * steps communicate through static flags shared with the door, animation and route code, so the
 * order in which these are set and cleared matters.
 */
#include "game/station/passengerMovement.h"

#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/RunEvents.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MoveCamera.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/speed/YellowLineFlags.h"
#include "game/station/ChildAnimationFlags.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/DoorFlags.h"
#include "game/station/StationMotion.h"
#include "game/station/StationNames.h"
#include "game/track/MotionState.h"

namespace game {

namespace {

constexpr float kAlightRate = 0.15f;  // of the remaining way, per second
constexpr float kAlightRateUnder = 0.1f;
constexpr float kBoardRate = 0.15f;
constexpr float kPlatformRate = 0.11f;
constexpr float kPlatformRateUnder = 0.07f;

// Counted from the press, the verdict comes at 3 s, the announcement at 3 + 2 = 5 s and the timer
// restart at 3 + 7 = 10 s.
constexpr float kCloseDoorDelay = 3;   // after the close press: the verdict
constexpr float kAwaySoundDelay = 2;   // after the verdict: please stand away
constexpr float kResetTimerDelay = 7;  // after the verdict: the leg timer restarts

// A condition of the verdict table: the flag must be set, clear, or is not looked at.
enum class Is { Set, Clear, Any };
// For `Clear` and false, `want == Is::Set` is false and equals the value, so the condition holds;
// for `Clear` and true it does not.
bool holds(Is want, bool value) {
  return want == Is::Any || (want == Is::Set) == value;
}

struct Verdict {
  Is boarded;      // YellowLineFlags::isYellowCol: the group reached the boarding-complete volume
  Is babyBoarded;  // passengerMovement::isBabyBoarded
  Is lastStation;  // MainGamePlay::islastpas
  const int* amount;
  std::string_view reason;
};
// The first row that holds is the verdict.
constexpr std::array<Verdict, 5> kVerdicts = {{
    {Is::Set, Is::Any, Is::Clear, &ScoreManager::pos100, "Passenger Boarded"},
    {Is::Set, Is::Any, Is::Set, &ScoreManager::pos100, "Passenger Deboarded"},
    {Is::Clear, Is::Set, Is::Clear, &ScoreManager::neg100, "Passenger Not Boarded"},
    {Is::Clear, Is::Set, Is::Set, &ScoreManager::neg100, "Passenger Not Deboarded"},
    {Is::Clear, Is::Clear, Is::Any, &ScoreManager::neg100, "Baby Not Boarded"},
}};

void show(vm::GameObject* obj, bool on) {
  if (obj) obj->setActive(on);
}

}  // namespace

void passengerMovement::awake() {
  isPassMov = false;
  gotoNextSt = false;
  stopPass = false;
  // Starts true so that a stop without a stray child does not fall through to the "Baby Not
  // Boarded" row; `doorCloseBtn1` clears it when the child is out.
  isBabyBoarded = true;
}

void passengerMovement::start() {
  const vm::World& w = gameObject().world();
  TrainCam = station::findOr(w, constants::kTrainRig, TrainCam);
  UnderNewPasPos = station::findOr(w, names::kUnderBoardTarget, UnderNewPasPos);
  UnderPas = station::findOr(w, names::kUnderBoarders, UnderPas);
  OutPasPosUnder = station::findOr(w, names::kUnderAlightTarget, OutPasPosUnder);
  newPasPosBaby = station::findOr(w, names::kChildBoardTarget, newPasPosBaby);
  // Needs the rig resolved above, so it comes after the lookups.
  if (TrainCam) sctrl = TrainCam->getComponent<SoundController>();
}

void passengerMovement::update() {
  passBoard();
  StationPassenger();
  if (!ChildEventFlags::isfunny && ChildEventFlags::babyLerp) babyPassBoard();
}

void passengerMovement::passBoard() {
  // `stopPass` is set at the close press and `isPassMov` at the verdict; either one halts the
  // groups.
  if (stopPass || isPassMov || !DoorFlags::isDoorOpen) return;
  const float dt = vm::Time::deltaTime();
  const bool under = MainGamePlay::isUnderground;

  vm::GameObject* alightTarget = under ? OutPasPosUnder : newPasPosOut;
  if (alightTarget) Pasout = alightTarget->transform().position();
  // At 0.02 s per frame the overground fraction is 0.15 * 0.02 = 0.003 of the remaining way.
  station::approach(PasOut, alightTarget, (under ? kAlightRateUnder : kAlightRate) * dt);

  // The alighters were stepped above, so they keep walking after the boarders have reached their
  // volume.
  if (YellowLineFlags::isYellowCol) return;

  vm::GameObject* boardTarget = under ? UnderNewPasPos : newPasPos;
  if (boardTarget) PasIn = boardTarget->transform().position();
  station::approach(under ? UnderPas : Pas, boardTarget, kBoardRate * dt);
}

void passengerMovement::babyPassBoard() {
  if (stopPass || isPassMov || !DoorFlags::isDoorOpen || YellowLineFlags::isYellowCol) return;
  const bool under = MainGamePlay::isUnderground;
  vm::GameObject* target = under ? UnderNewPasPos : newPasPosBaby;
  if (target) babyPasIn = target->transform().position();
  // Underground this steps the same group toward the same target as `passBoard`; only overground
  // does the child have a pair of its own.
  station::approach(under ? UnderPas : Baby, target, kBoardRate * vm::Time::deltaTime());
}

// Does not depend on the doors: it needs `startWalk` and one of the two platform flags.
void passengerMovement::StationPassenger() {
  if (!MainGamePlay::startWalk) return;
  if (!MainGamePlay::isAnimOutsideSt && !MainGamePlay::isAnimUnderSt) return;
  const bool under = MainGamePlay::isUnderground;
  vm::GameObject* target = under ? UpassNewPos : passNewPos;
  if (target) stPas = target->transform().position();
  station::approach(under ? UStPas : StPas, target,
                    (under ? kPlatformRateUnder : kPlatformRate) * vm::Time::deltaTime());
}

void passengerMovement::doorCloseBtn1() {
  MainGamePlay::isPassengerStopped = true;  // the doors start to close
  invoke(&passengerMovement::CloseDoor, kCloseDoorDelay);
  show(doorBtnHolder, false);
  show(doorBtnHolder1, false);
  show(doorCloseButn, false);
  if (cam)
    if (auto* look = cam->getComponent<MoveCamera>()) look->enabled = false;
  // Halts boarding at once, three seconds before `CloseDoor` sets `isPassMov`.
  stopPass = true;
  if (cTimer* timer = cTimer::onMainCamera(gameObject().world())) timer->stop = true;
  // With these clear, `PassengerAnimation` no longer sends the walk triggers, and `isUnderOutStop`
  // makes it stop the underground alighters.
  MainGamePlay::isAnimOutside = false;
  MainGamePlay::isAnimUnder = false;
  MainGamePlay::isUnderOutStop = true;
  show(CDTimer, false);
  if (DOS) DOS->play();

  if (ChildEventFlags::isBabyOut) {
    // Closing on a child away from its companion is always a failed boarding.
    if (Baby && Baby->transform().childCount() > 0)
      if (auto* anim = Baby->transform().getChild(0)->gameObject().getComponent<vm::Animator>())
        anim->enabled = false;
    ChildAnimationFlags::isEventTriggered = false;
    ChildAnimationFlags::isUpCompleted = false;
    ChildAnimationFlags::isTurnComplete = false;
    ChildEventFlags::isTurn = false;
    isBabyBoarded = false;
    // Has to be clear as well: the first two verdict rows ignore `isBabyBoarded`, so a set flag
    // would count the stop as boarded. With both clear, the fifth row is the first to hold.
    YellowLineFlags::isYellowCol = false;
  }

  if (MainGamePlay::islastpas) {
    show(endpointsvr, false);
    show(exploded, false);
    if (TrainCam)
      if (auto* route = TrainCam->getComponent<MainGamePlay>()) route->LastPText();
  }
}

void passengerMovement::CloseDoor() {
  invoke(&passengerMovement::ResetTimer, kResetTimerDelay);
  invoke(&passengerMovement::AwaySoundPlz, kAwaySoundDelay);
  gotoNextSt = true;
  isPassMov = true;
  MainGamePlay::isPassengerMoving = false;
  MotionState::tLerp = 0;
  MainGamePlay::isScored = true;

  // The rows cover every combination of the three flags, so exactly one verdict is given; for
  // example, boarded clear, child boarded and last station set picks the fourth row.
  for (const Verdict& v : kVerdicts) {
    if (!holds(v.boarded, YellowLineFlags::isYellowCol) || !holds(v.babyBoarded, isBabyBoarded) ||
        !holds(v.lastStation, MainGamePlay::islastpas))
      continue;
    const std::array<vm::Text*, 4> labels = {scorereason, xp, xpcnt, _gl};
    ScoreManager::judge(*v.amount, v.reason, labels);
    announce(RunEvent::Verdict, 0, v.reason);
    break;
  }
}

void passengerMovement::AwaySoundPlz() {
  if (sctrl) sctrl->plzStandAwaySounds();
}

// Counterpart of the `stop` set in `doorCloseBtn1`: the leg timer is started again from
// `cTimer::timeLeft1`.
void passengerMovement::ResetTimer() {
  if (cTimer* timer = cTimer::onMainCamera(gameObject().world()))
    timer->startTimer(cTimer::timeLeft1);
}

void passengerMovement::resetStatics() {
  resetBoardingFlags();
}

}  // namespace game
