// Failures on the track and the scripted work zone: the switch points and the danger target's
// poses, the slide to the dead end and the derailment, the signal lamps, the work-zone view
// with its cut-scene and work site, and the crash at a platform's check volume.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/PanelShow.h"
#include "game/RunEvents.h"
#include "game/audio/SoundController.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteAds.h"
#include "game/route/RouteControls.h"
#include "game/route/RouteTexts.h"
#include "game/route/StationTables.h"
#include "game/route/TrackTables.h"
#include "game/speed/SpeedLimit.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SpeedReadout.h"
#include "game/track/SplineController.h"
#include "game/track/SplineInterpolator.h"

namespace game {

using route::setInteractable;
using route::show;

namespace {

// The limit itself still passes: a readout of 5 goes on to the platform, 6 crashes.
constexpr int kCrashAbove = 5;  // readouts above it crash at the check volume
constexpr int kLastOffer = 3;   // failures beyond this many get no resume offer
constexpr float kWorkZoneSlow = 0.2f;
// In a 0.02 s frame the position covers 1% of the remaining way and the rotation 2%, so the view
// turns faster than it travels.
constexpr float kWorkViewRate = 0.5f;  // of the frame time, for the position
constexpr int kCutSceneCrowd = 3;      // the first children of `outpass` carry animators
constexpr std::string_view kOfferResume = "resume";  // the offers a crash announces
constexpr std::string_view kOfferGameOver = "game_over";
const vm::Vec3 kCrashViewEuler{21, 180, 0};
const vm::Vec3 kCrashViewUnderEuler{0, 307, 0};

// Does nothing when the object or the component is absent, so callers can pass scene fields
// unchecked.
template <class C>
void enable(vm::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* c = obj->getComponent<C>()) c->enabled = on;
}

// Only the position comes from `pose`; its rotation is ignored and the given angles are used,
// relative to the camera's parent.
void placeCamera(vm::GameObject* cam, vm::GameObject* pose, const vm::Vec3& localEuler) {
  if (!cam || !pose) return;
  cam->transform().setPosition(pose->transform().position());
  cam->transform().setLocalEulerAngles(localEuler);
}

}  // namespace

// A reset row only moves the danger target, ready for a later slide. Any other row takes the train
// off the track: it raises the flag for one of the two targets and switches the interpolator off,
// which would otherwise go on placing the same rig that slideToward moves.
void MainGamePlay::enterTrackVolume(const route::TrackRow& row) {
  if (!row.isReset) {
    if (row.toSecondTarget)
      isNotTrackChangedNew = true;
    else
      isNotTrackChanged = true;
    enable<SplineInterpolator>(TrainCamera, false);
    return;
  }
  vm::GameObject* pose = this->*row.pose;
  if (!TrackEndDanger || !pose) return;
  TrackEndDanger->transform().setPosition(pose->transform().position());
  TrackEndDanger->transform().setRotation(vm::math::euler(0, row.yAngle, 0));
}

// Off the track the train keeps the speed it had, along a straight line to the target.
void MainGamePlay::slideToward(vm::GameObject* target) {
  if (!TrainCamera || !target) return;
  vm::Transform& rig = TrainCamera->transform();
  // The share of the remaining distance covered this frame: a tLerp of 2 over 0.02 s gives 0.04.
  // The cap at 1 puts the rig on the target in a long frame instead of past it.
  const float t = std::min(GameManagerAD::tLerp * vm::Time::deltaTime(), 1.0f);
  rig.setPosition(vm::math::lerp(rig.position(), target->transform().position(), t),
                  vm::Move::Driven);
}

// Each of these two per-frame methods has its own flag and target, so the volume entered decides
// where the train slides.
void MainGamePlay::TrackChangeAnim() {
  if (isNotTrackChanged) slideToward(TrackEndDanger);
}

void MainGamePlay::NewTrackChangeAnim() {
  if (isNotTrackChangedNew) slideToward(TrackEndDangerL1);
}

// Shared by the derailment and the platform crash. ResumeFromStation and restart are the ways back
// to a working throttle.
void MainGamePlay::freezeAfterFailure() {
  setInteractable(sliderA, false);
  if (sliderA) sliderA->setValue(0);
  setInteractable(stopBtn, false);
}

// Ends the run at the dead end or the work site. Unlike crashAtPlatform it makes no resume offer
// and does not touch `rewardCounter`.
void MainGamePlay::TrackEndDangerWIP() {
  show(breakglass, true);
  // Time stays stopped until ResumeFromStation or restart sets the scale back to 1.
  vm::Time::setTimeScale(0);
  show(EP, false);

  Explode = true;
  ShowGameOver();
  freezeAfterFailure();

  enable<SplineInterpolator>(Spline, false);
  enable<SplineController>(Spline, false);
  setFreeLook(false);

  isNotTrackChanged = false;
  if (cTimer* timer = cTimer::onMainCamera(gameObject().world())) timer->stop = true;

  placeCamera(cam, XplodeCam, kCrashViewEuler);
  show(stName, false);
  setDrivingClicks(false);
  // The run is over, as at a completion: the lever prompt goes with the controls (it showed
  // through the failure panel).
  show(switchTrack, false);

  route::setText(overSpeed, route::texts::kBlank);
  vm::Handheld::vibrate();
  if (auto* sounds = getComponent<SoundController>())
    if (sounds->trainAmbience) sounds->trainAmbience->stop();

  // One text serves both the panel and the announced event, so the two cannot disagree. `iswip`
  // tells a work-site derailment from a missed switch.
  const std::string_view why = iswip ? route::texts::kWorkSiteDerail : route::texts::kMissedSwitch;
  if (expText) expText->setText(why);
  announce(RunEvent::Derailed, 0, why);
}

// Returns before any change when the train is slow enough. Otherwise it counts the crash, locks
// the controls, clears the platform and moves the camera, and then chooses between the resume
// offer and the game-over panel.
void MainGamePlay::crashAtPlatform() {
  if (speedReadout(GameManagerAD::tLerp) <= kCrashAbove) return;

  ++rewardCounter;
  explodedReward = true;
  show(breakglass, true);
  Explode = true;

  freezeAfterFailure();
  cTimer* timer = cTimer::onMainCamera(gameObject().world());
  if (timer) timer->stop = true;

  show(stName, false);
  setDrivingClicks(false);

  // Groups from both surroundings are hidden together; ResumeFromStation shows the same five.
  for (vm::GameObject* group : {STP, InP, OutP, SittingPassenger, InPassUnder}) show(group, false);

  route::setText(overSpeed, route::texts::kBlank);
  for (vm::GameObject* board : {StationNameFront, StationNameMiddle, StationNameBack})
    route::setText(board, route::texts::kBlank);

  vm::Handheld::vibrate();
  if (cam)
    if (auto* clock = cam->getComponent<cTimer>()) clock->hideUnhideCDTimer();

  if (isUnderground)
    placeCamera(cam, UXplodeCam, kCrashViewUnderEuler);
  else
    placeCamera(cam, XplodeCam, kCrashViewEuler);
  setFreeLook(false);

  // With a video ready, the first three crashes get the offer: the counter was raised above, so
  // the third arrives as 3 and passes, and the fourth as 4 does not.
  if (rewardCounter <= kLastOffer && route::rewardedVideoReady()) {
    showPanel(GO, false);
    showPanel(SaveMe, true);
    show(rewardBtnEx, false);
    show(intrestlBtnEx, false);
    announce(RunEvent::Crashed, rewardCounter, kOfferResume);
  } else {
    // The text changes only when the offers are used up. If merely no video was ready, the label
    // keeps its earlier text, and that is what gets announced.
    if (rewardCounter > kLastOffer && rewardTxt) rewardTxt->setText(route::texts::kGameOverRetry);
    ShowGameOver();
    announce(RunEvent::Crashed, rewardCounter, kOfferGameOver, rewardTxt ? rewardTxt->text : "");
  }

  SplineInterpolator::isLerpZero = true;
}

void MainGamePlay::setCutSceneCrowd(bool on) {
  if (!outpass) return;
  vm::Transform& t = outpass->transform();
  // The bound by child count keeps a smaller group from being indexed past its end.
  for (int i = 0; i < std::min(kCutSceneCrowd, t.childCount()); ++i)
    enable<vm::Animator>(&t.getChild(i)->gameObject(), on);
}

// Takes back the View and CutSceneRight steps. Clearing `isWIP` stops WIPCam, which must happen
// for the camera to stay at the place restored here.
void MainGamePlay::resetWorkView(bool rearm) {
  isPasAnim = false;
  iswip2 = false;
  isWIP = false;
  if (cam && orignalCamPos) {
    cam->transform().setPosition(orignalCamPos->position());
    cam->transform().setRotation(orignalCamPos->rotation());
  }
  setInteractable(camBtn, true);
  show(Train1, true);
  show(Train2, false);
  show(outpass, true);
  setCutSceneCrowd(true);

  // Only rows that ask for it put the WIP object back at its pose and switch the zone's volume on
  // for another pass.
  if (rearm) {
    if (vm::GameObject* pose = find(constants::kWorkSignPose); pose && WIP) {
      WIP->transform().setPosition(pose->transform().position());
      WIP->transform().setRotation(pose->transform().rotation());
    }
    route::setVolume(workZoneVolume_, true);
  }
  SpeedLimit::isTrainCol = false;
}

// One call handles one row. The View and right-hand cut-scene cases swap Train1 for Train2 and
// raise `isWIP`, and a Reset row undoes both.
void MainGamePlay::enterWorkVolume(const route::WorkRow& row) {
  vm::Animator* cutScene = Train2 ? Train2->getComponent<vm::Animator>() : nullptr;
  switch (row.kind) {
    case route::WorkVolume::View:
      isWIP = true;
      show(Train1, false);
      show(Train2, true);
      iswip2 = true;
      show(CTHand, true);
      // At a scale of 0.2, one second of game time takes five real seconds.
      vm::Time::setTimeScale(kWorkZoneSlow);
      break;
    case route::WorkVolume::Reset:
      resetWorkView(row.rearms);
      break;
    case route::WorkVolume::CutSceneRight:
      isPasAnim = true;
      show(Train1, false);
      // Shown before the trigger is set, so that the animator receives it on an active object.
      show(Train2, true);
      if (cutScene) cutScene->setTrigger(constants::kMoveRight);
      show(outpass, false);
      setCutSceneCrowd(false);
      isWIP = true;
      show(switchTrack, false);
      break;
    case route::WorkVolume::CutSceneLeft:
      if (cutScene) cutScene->setTrigger(constants::kMoveLeft);
      if (sliderA) sliderA->maxValue = 1;
      break;
  }
}

// Eases the camera towards the work-zone view while `isWIP` is set. The camera button is disabled
// on each call, so enabling it elsewhere has no lasting effect until resetWorkView clears the
// flag.
void MainGamePlay::WIPCam() {
  if (!isWIP) return;
  if (WIPcamPos && cam) {
    WIPCamNew = WIPcamPos->position();
    vm::Transform& t = cam->transform();
    const float dt = vm::Time::deltaTime();
    t.setPosition(vm::math::lerp(t.position(), WIPCamNew, dt * kWorkViewRate));
    t.setRotation(vm::math::slerp(t.rotation(), WIPcamPos->rotation(), dt));
  }
  setInteractable(camBtn, false);
}

// The crash and derailment tests of the handler, in its order.
void MainGamePlay::enterFailureVolumes(const vm::GameObject& other) {
  if (other.compareTag(constants::kArrivalCheck)) crashAtPlatform();
  // Name and tag share one condition, so a volume that has both derails the train once.
  if (other.name() == constants::kDerailVolume || other.compareTag(constants::kWorkSiteTag))
    TrackEndDangerWIP();
}

// Turns the signal for one side red, each side by its own trigger, and then applies the track rows
// named after the volume.
void MainGamePlay::enterTrackVolumes(const vm::GameObject& other) {
  if (other.name() == constants::kSignalTrigger) {
    show(greenSig, false);
    show(redSig, true);
  }
  if (other.name() == constants::kSignalTriggerUnder) {
    show(greenSigU, false);
    show(redSigU, true);
  }
  for (const route::TrackRow& row : route::kTrackRows)
    if (other.name() == row.name) enterTrackVolume(row);
}

void MainGamePlay::enterWorkVolumes(const vm::GameObject& other) {
  // The prompt shown here goes away at the right-hand cut-scene or at a derailment.
  if (other.name() == route::kSwitchPromptL4) show(switchTrack, true);
  for (const route::WorkRow& row : route::kWorkRows)
    if (row.volume.matches(other)) enterWorkVolume(row);
}

}  // namespace game
