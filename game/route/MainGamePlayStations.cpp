// The station cycle from the route side: the station and tunnel volumes, the stop at the
// marker, the station view and the door-open button, and the departure.
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Lookup.h"
#include "game/RunEvents.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/TimerFlags.h"
#include "game/route/GroupPoses.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteControls.h"
#include "game/route/StationLookups.h"
#include "game/route/StationTables.h"
#include "game/speed/SpeedLimit.h"
#include "game/station/BoardingFlags.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/DoorFlags.h"
#include "game/station/RandomPassenger.h"
#include "game/track/MotionState.h"
#include "game/track/SpeedReadout.h"
#include "game/track/SplineInterpolator.h"
#include "game/track/ThrottleControl.h"

namespace game {

using route::Kind;
using route::setClicks;
using route::setInteractable;
using route::show;

namespace {

constexpr float kStationAmbienceVolume = 0.2f;
constexpr float kDoorButtonsDelay = 5;   // from the stop
constexpr float kDoorsOpenTime = 4;      // from the open press
constexpr float kControlsBackDelay = 7;  // from the close step
constexpr vm::Vec3 kOutPassDepartureRotation{0, 55.5f, 0};

// A row is recognised either by tag, which several objects can share, or by the object's own name,
// as its `match` says.
bool matches(const route::StationRow& row, const vm::GameObject& other) {
  return row.match == route::Match::Tag ? other.compareTag(row.volume) : other.name() == row.volume;
}

void setSprite(vm::GameObject* lamp, const std::string& sprite) {
  if (!lamp) return;
  if (auto* image = lamp->getComponent<vm::Image>()) image->sprite = sprite;
}

}  // namespace

vm::GameObject* MainGamePlay::find(std::string_view name) const {
  return lookUp(gameObject().world(), name);
}

// The tests are not exclusive: one volume may satisfy several, and they then run in this order.
// The tunnel entry comes before the underground rows and the exit before the rows after the
// tunnel, so `isUnderground` is already up to date if the same volume also names a station.
void MainGamePlay::onTriggerEnter(vm::GameObject& other) {
  if (other.compareTag(constants::kStopMarker)) stopAtMarker(false);
  enterFailureVolumes(other);
  enterStations(route::kPurpleUpToTunnel, other);
  if (other.compareTag(constants::kTunnelEntry)) enterTunnel();
  if (other.compareTag(constants::kStopMarkerUnder)) stopAtMarker(true);
  enterStations(route::kPurpleUpUnderground, other);
  if (other.compareTag(constants::kTunnelExit)) leaveTunnel();
  enterStations(route::kPurpleUpAfterTunnel, other);
  enterTrackVolumes(other);
  enterStations(route::kPurpleUpLast, other);
  enterCompletionVolumes(other);
  enterStations(route::kGreenUp, other);
  enterStations(route::kPurpleDown, other);
  enterStations(route::kGreenDown, other);
  enterWorkVolumes(other);
}

// There is no early exit, so two rows that match the same volume would both be entered and the
// later one's texts and allowance would stand.
void MainGamePlay::enterStations(std::span<const route::StationRow> rows,
                                 const vm::GameObject& other) {
  for (const route::StationRow& row : rows)
    if (matches(row, other)) enterStation(row);
}

// Prepares the station ahead. Kinds A and B reset the cycle and move the model to its placeholder,
// while the others only change names, passengers, hidden objects and the allowance. Kinds B and D
// write to the underground boards and use the underground mesh choice.
void MainGamePlay::enterStation(const route::StationRow& row) {
  const bool under = row.kind == Kind::B || row.kind == Kind::D;
  const bool moved = row.kind == Kind::A || row.kind == Kind::B;

  if (moved) {
    // Must precede the allowance below, because the reset is where the child event is drawn. The
    // marker and poses follow `isUnderground`, not the row's kind.
    ResetStation();
    // Shown again here because stopAtMarker hid it at the previous stop.
    route::setMeshVisible(under ? EPU : EP, true);
    vm::GameObject* model = this->*row.model;
    vm::GameObject* place = this->*row.placeholder;
    if (model && place) {
      model->transform().setPosition(place->transform().position());
      model->transform().setRotation(vm::math::euler(0, row.yAngle, 0));
    }
    // A field without a lookup name is passed over in silence; only a null one that has a name is
    // reported.
    for (route::ObjectField f : {row.model, row.placeholder})
      if (!(this->*f) && !route::lookupName(f).empty())
        noteMissing(gameObject().world(), route::lookupName(f));
  }

  // An empty `middle` means the same text on all three boards. Only the open-air boards use it.
  const std::string_view middle = row.middle.empty() ? row.name : row.middle;
  if (under) {
    route::setText(UstNameFront, row.name);
    route::setText(UstNameMiddle, row.name);
    route::setText(UstNameBack, row.name);
  } else {
    route::setText(StationNameFront, row.name);
    route::setText(StationNameBack, row.name);
    route::setText(StationNameMiddle, middle);
  }
  if (hudStName) hudStName->setText(row.name);
  show(stName, true);
  announce(RunEvent::StationAhead, 0, row.name);

  if (auto* looks = Rand ? Rand->getComponent<RandomPassenger>() : nullptr) {
    looks->RandomPassangerMale();
    looks->RandomPassangerFemale();
    if (under) {
      looks->RandomMesh1UG();
    } else {
      looks->RandomMesh1();
      looks->RandomAdBoard();
    }
  }

  // One already hidden (the volume entered again) is skipped; only one the scene lacks is noted.
  const vm::World& world = gameObject().world();
  for (std::string_view pa : row.hidden) {
    if (pa.empty()) continue;
    if (vm::GameObject* shown = world.find(pa))
      shown->setActive(false);
    else if (!world.findAny(pa))
      noteMissing(world, pa);
  }
  if (row.showSwitchTrack) show(switchTrack, true);
  if (row.lastStation) islastpas = true;
  // Read after the station reset: a child-and-toy event drawn just now earns the longer leg.
  TimerFlags::timeLeft1 = ChildEventFlags::isfunnyStart ? row.allowanceWithChild : row.allowance;
  // Kind A gets this from ResetStation; a C row makes no reset, so it needs the line of its own.
  if (row.kind == Kind::C) stpTrain2 = true;
}

// The flag goes first so that the reset uses the underground marker and poses and leaves out the
// child draw.
void MainGamePlay::enterTunnel() {
  isUnderground = true;
  ResetStation();
  if (camposNew1) route::placeUpright(cam, camposNew1->position());
  if (OutP) {
    OutP->transform().setLocalPosition(route::kAlightersInTunnel.position);
    OutP->transform().setLocalEulerAngles(route::kAlightersInTunnel.euler);
  }
  isAnimOutside = false;
  isAnimOutsideSt = false;
  // The reset makes no draw underground, so a toy left showing by an earlier event has to be
  // hidden here.
  show(TeddyOnGround, false);
}

// With the flag cleared first, the reset works on the open-air objects and runs a child draw as
// well.
void MainGamePlay::leaveTunnel() {
  isUnderground = false;
  ResetStation();
  if (tCamPos4) route::placeUpright(cam, tCamPos4->transform().position());
  // The open-air pose table has no row for OutP, so without this it would keep its tunnel pose.
  if (OutP) {
    OutP->transform().setLocalPosition(route::kAlightersInOpenAir.position);
    OutP->transform().setLocalEulerAngles(route::kAlightersInOpenAir.euler);
  }
}

// Starts the stop: the train is held, the controls are locked and `isTrue` hands the camera to
// CameraLerp. From there ResetLerp offers the door buttons, doorOpenBtn ends the glide and
// stopDoor marks the doors open. GotoNextStation later leads to EnableController, which gives back
// the controls taken here.
void MainGamePlay::stopAtMarker(bool underground) {
  // The stop does not judge the speed: that is the check volume's job before the platform.
  // The interpolator has already zeroed the speed at this marker; the readout shown on
  // arrival is the one of the last frame driven.
  const auto* interp = getComponent<SplineInterpolator>();
  announce(RunEvent::Arrival, speedReadout(interp ? interp->lastSliderValue : MotionState::tLerp));

  stpTrain = true;
  MotionState::isTrainStopped = true;
  route::setMeshVisible(underground ? EPU : EP, false);

  // Also keeps resetTr from releasing the hold until the open button has been pressed.
  isTrue = true;
  throttle::lockAtZero(sliderA);
  setSprite(Light1, redS);

  isPassengerMoving = true;
  startWalk = true;
  setInteractable(stopBtn, false);
  isTimeup = true;

  show(stName, false);
  setClicks(stopBtn, false);
  setClicks(sliderA, false);
  setClicks(hornBtn, false);
  setClicks(scrolBtn, false);
  setClicks(mCam, false);
  setClicks(doorBtnHolder, false);

  setInteractable(camBtn, false);
  // Lets GotoNew move the camera at the coming departure; EnableController sets it again to end
  // that move.
  isFalse = false;
  MotionState::tLerp = 0;
  istlerpZero = true;
  isScored = true;
  SpeedLimit::isLimit5 = false;

  if (underground)
    isAnimUnderSt = true;
  else
    isAnimOutsideSt = true;

  // The warning line is the HUD's: it is blanked whether or not the rig carries its sounds.
  if (!underground && overSpeed)
    if (auto* line = overSpeed->getComponent<vm::Text>()) line->setText("");
  if (auto* sounds = getComponent<SoundController>()) {
    if (underground) {
      if (sounds->TunnelAmb) sounds->TunnelAmb->stop();
    } else if (sounds->trainAmbience) {
      sounds->trainAmbience->stop();
    }
    if (vm::AudioSource* amb = sounds->stationAmb) {
      // With sound off the station ambience is stopped rather than merely left unstarted, so one
      // already playing falls silent too.
      if (MainMenu::isSound) {
        amb->play();
        amb->volume = kStationAmbienceVolume;
      } else {
        amb->stop();
      }
    }
  }

  if (!underground && islastpas) {
    show(lastPasTr, true);
    show(lastPasTrCol, true);
    show(LastStation, true);
  }
}

// Meant to run every frame, and does nothing once doorOpenBtn clears `isTrue`. The target is read
// afresh each time, so the camera follows it if it moves. Without a target the view stays put but
// the door buttons are still requested.
void MainGamePlay::CameraLerp() {
  if (!isTrue) return;
  vm::Transform* target = isUnderground ? camposUnder : campos;
  if (target) {
    positionCam = target->position();
    route::glide(cam, positionCam, target->rotation(), vm::Time::deltaTime());
  }
  // Requested every frame of the glide: the door buttons come 5 s after the stop however far
  // the camera has got.
  invoke(&MainGamePlay::ResetLerp, kDoorButtonsDelay);
  setFreeLook(false);
}

// Gives the holder back the clicks that stopAtMarker took away; showing it alone would not be
// enough.
void MainGamePlay::ResetLerp() {
  show(doorBtnHolder, true);
  show(doorBtnHolder1, true);
  setClicks(doorBtnHolder, true);
}

// Hides both door buttons, so neither can be pressed during the 4 s until stopDoor shows the close
// button.
void MainGamePlay::doorOpenBtn() {
  announce(RunEvent::DoorsOpened);
  show(doorOpenButn, false);
  show(doorCloseButn, false);
  setFreeLook(false);
  isTrue = false;
  isCameraStopped = true;
  invoke(&MainGamePlay::stopDoor, kDoorsOpenTime);
  if (DOS) DOS->play();
  isResetBabyAnim = true;
}

// Runs after the opening delay and, despite its name, is the step that marks the doors open and
// lets the passenger animations begin.
void MainGamePlay::stopDoor() {
  DoorFlags::isDoorOpen = true;
  isTrue = false;
  show(doorCloseButn, true);
  isAnimOutside = true;
  isAnimUnder = true;
  if (auto* sounds = getComponent<SoundController>()) sounds->standAwaySounds();
}

// Idle until gotoNextSt is raised. It then raises `signal`, without which GotoNew does not move
// the camera, and puts OutP at its departure pose.
void MainGamePlay::GotoNextStation() {
  if (!BoardingFlags::gotoNextSt) return;
  signal = true;
  isTimeup = false;
  if (OutP && OutPLocation) {
    OutP->transform().setPosition(OutPLocation->transform().position());
    OutP->transform().setLocalEulerAngles(kOutPassDepartureRotation);
  }
  // Requested every frame until the next station reset, like the door buttons.
  invoke(&MainGamePlay::EnableController, kControlsBackDelay);
}

// Glides the camera back to the driving view once passengers have moved and `signal` is up. The
// target position is recorded even after `isFalse` has ended the movement.
void MainGamePlay::GotoNew() {
  if (!BoardingFlags::isPassMov || !signal) return;
  vm::Transform* target = isUnderground ? camposNew1 : camposNew;
  if (!target) return;
  positionCamNew = target->position();
  if (isFalse) return;
  route::glide(cam, positionCamNew, target->rotation(), vm::Time::deltaTime());
}

// Gives back what stopAtMarker took. It can be requested many times for one departure, so its
// steps must stay repeatable: a counter or toggle added here would run more than once. `stpTrain`
// is left set, and the driver's next throttle press releases it through resetTr.
void MainGamePlay::EnableController() {
  throttle::handBack(sliderA);
  setInteractable(stopBtn, true);
  setClicks(stopBtn, true);
  setClicks(sliderA, true);
  setClicks(hornBtn, true);
  setClicks(scrolBtn, true);
  setClicks(mCam, true);
  setClicks(doorBtnHolder, false);
  setInteractable(camBtn, true);
  // Ends the glide in GotoNew, so the driver has the camera to himself from here on.
  isFalse = true;
  setFreeLook(true);
  MotionState::isTrainStopped = false;
  SpeedLimit::isLimit5 = false;
  setSprite(Light1, greenS);
  // The open button is made ready for the next station while its holders are hidden.
  show(doorOpenButn, true);
  show(doorBtnHolder, false);
  show(doorBtnHolder1, false);
  isAnimOutsideSt = false;
  isAnimUnderSt = false;
  // Both pairs of lamps are set, whichever side the train is on; the signal volumes in
  // enterTrackVolumes turn them red again.
  show(greenSig, true);
  show(greenSigU, true);
  show(redSig, false);
  show(redSigU, false);
  ChildEventFlags::isfunny = false;
}

}  // namespace game
