#include "game/route/MainGamePlay.h"

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/Lookup.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MoveCamera.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/cTimer.h"
#include "game/route/RouteControls.h"
#include "game/route/StationLookups.h"
#include "game/route/StationTables.h"
#include "game/station/ChildEventFlags.h"
#include "game/station/DoorFlags.h"
#include "game/station/RandomPassenger.h"
#include "game/station/ToyFlags.h"
#include "game/track/MotionState.h"
#include "game/track/SpeedReadout.h"
#include "game/track/ThrottleControl.h"

namespace game {

using route::setClicks;
using route::show;

namespace {

constexpr float kLeverLow = 0.2f;     // at or below: the lever is held at one end
constexpr float kLeverHigh = 0.8f;    // at or above: held at the other
constexpr int kOverSpeedReadout = 5;  // at or below it the warning line is blanked
constexpr int kSelectionScene = 1;
constexpr int kMenuScene = 0;
constexpr int kFirstLevelScene = 2;  // L1; L2 to L4 follow
constexpr int kLastLevelScene = 5;

// A line's own station objects are missing from the other lines' scenes by design.
vm::GameObject* startLookup(const vm::World& world, const route::Lookup& l) {
  return route::lineSpecific(l.field) ? world.find(l.name) : lookUp(world, l.name);
}

bool leverHeld(float v) {
  return v <= kLeverLow || v >= kLeverHigh;
}

}  // namespace

void MainGamePlay::resetStatics() {
  resetFlags();
}

void MainGamePlay::awake() {
  rewardCounter = 0;
  isTrue = false;
  throttle::handBack(sliderA);
  isPassengerMoving = false;
  isPassengerStopped = false;
  startWalk = false;
  isCameraStopped = false;
  DoorFlags::isDoorClose = false;
  DoorFlags::isDoorOpen = false;
  if (sp) sp->setText("0");
  timeup = false;
  Explode = false;
  isTimeup = false;
  isNotTrackChanged = false;
  isNotTrackChangedNew = false;
  isAnimOutside = false;
  isAnimOutsideSt = false;
  isAnimUnder = false;
  isAnimUnderSt = false;
  isUnderground = false;
  islastpas = false;
  stpTrain = false;
  stpTrain2 = false;
  stpTrain3 = false;
  explodedReward = false;
  isPasAnim = false;
}

void MainGamePlay::start() {
  vm::World& world = gameObject().world();

  // A toy left on the platform by the previous scene stays armed.
  if (ChildEventFlags::isfunnyStart) {
    show(TeddyOnGround, true);
    route::setVolume(FunnyTrigger, true);
    ToyFlags::isPick = false;
    show(Teddy, false);
  } else {
    ChildEventFlags::isfunnyStart = false;
    show(TeddyOnGround, false);
    route::setVolume(FunnyTrigger, false);
    show(Teddy, true);
  }

  CryptograpicEncryption::installKeys();
  videoAdsObj = lookUp(world, constants::kVideoAds);
  if (drivername && CryptograpicEncryption::HasKey(prefkeys::kDNameKey))
    drivername->setText(CryptograpicEncryption::GetString(prefkeys::kDNameKey));
  setClicks(disableBtn, false);
  Station = lookUpTag(world, constants::kStationTag);
  UnderStation = lookUpTag(world, constants::kUnderStationTag);
  vm::Time::setTimeScale(1);

  // The first leg runs on the timer's own starting allowance.
  if (cTimer* timer = cTimer::onMainCamera(world)) timer->startTimer(cTimer::timeLeft);

  if (scrollbar) scrollbar->setValue(constants::kLeverRest);
  show(doorBtnHolder, false);
  show(doorBtnHolder1, false);

  for (const route::Lookup& l : route::kLookupsFirst) this->*l.field = startLookup(world, l);
  changeTrackTrigger.clear();
  world.findGameObjectsWithTag(constants::kSwitchPointTag, changeTrackTrigger);
  for (const route::Lookup& l : route::kLookupsLast) this->*l.field = startLookup(world, l);
  workZoneVolume_ = lookUp(world, constants::kWorkSite);

  if (Rand)
    if (auto* looks = Rand->getComponent<RandomPassenger>()) {
      looks->RandomMesh1();
      looks->RandomAdBoard();
    }
  show(LastStation, false);
}

void MainGamePlay::update() {
  WIPCam();
  CameraLerp();
  GotoNew();
  GotoNextStation();
  TrackChangeAnim();
  NewTrackChangeAnim();

  if (sliderA && sliderA->value() > 0) istlerpZero = false;

  // A lever held at either end disarms the switch points; at rest they are armed. Without a
  // lever there is nothing to read, and the volumes stay as they are.
  if (scrollbar) {
    const bool held = leverHeld(scrollbar->value());
    for (vm::GameObject* point : changeTrackTrigger) route::setVolume(point, !held);
    if (iswip2 && held) route::setVolume(workZoneVolume_, false);
  }

  if (speedReadout(MotionState::tLerp) <= kOverSpeedReadout && overSpeed)
    if (auto* line = overSpeed->getComponent<vm::Text>()) line->setText(" ");

  if (GO && GO->activeInHierarchy() && vm::Input::getKeyUp(vm::Key::Back))
    loadScene(kSelectionScene);

  if (Explode) {
    setDrivingClicks(false);
    setFreeLook(false);
  }
}

void MainGamePlay::setDrivingClicks(bool on) {
  setClicks(stopBtn, on);
  setClicks(sliderA, on);
  setClicks(hornBtn, on);
  setClicks(scrolBtn, on);
  setClicks(mCam, on);
  setClicks(doorBtnHolder, on);
  setClicks(pauseBtn, on);
}

void MainGamePlay::setFreeLook(bool on) {
  if (!cam) return;
  if (auto* look = cam->getComponent<MoveCamera>()) look->enabled = on;
}

void MainGamePlay::loadScene(int buildIndex) {
  if (vm::Engine* engine = gameObject().world().engine()) engine->scenes().loadScene(buildIndex);
}

void MainGamePlay::sliderPressed() {
  setFreeLook(false);
}
void MainGamePlay::scrollerPressed() {
  setFreeLook(false);
}
void MainGamePlay::sliderReleased() {
  setFreeLook(true);
}

void MainGamePlay::scrollerReleased() {
  setFreeLook(true);
  // The lever springs back to the centre; the switch points re-arm from the next frame.
  if (scrollbar) scrollbar->setValue(constants::kLeverRest);
}

void MainGamePlay::enableUI() {
  setDrivingClicks(true);
}
void MainGamePlay::disableUI() {
  setDrivingClicks(false);
}

void MainGamePlay::HPlayBtn() {
  vm::Time::setTimeScale(1);
  loadScene(kMenuScene);
  MainMenu::isSplash = true;
  vm::AudioListener::setVolume(1);
}

// From Purple line up (and outside the four level scenes) the saved Purple-line-up score opens
// Green line up, in either mode. From a later line, the next one opens once the line just
// finished has its score in this mode; after the last level it is the main menu.
void MainGamePlay::GotoNext() {
  const int index = gameObject().world().engine()
                        ? gameObject().world().engine()->scenes().activeSceneIndex()
                        : -1;
  const int level =
      index >= kFirstLevelScene && index <= kLastLevelScene ? index - kFirstLevelScene + 1 : 1;
  const auto& scores = LoadingScreen::isFreeMode && level > 1 ? prefkeys::kFreeModeScores
                                                              : prefkeys::kTimerModeScores;
  if (index == kLastLevelScene ||
      !CryptograpicEncryption::HasKey(scores[static_cast<size_t>(level - 1)])) {
    loadScene(kMenuScene);
    return;
  }
  loadScene(kFirstLevelScene + level);
  ResetStation();
}

void MainGamePlay::CTHands() {
  show(CTHand, false);
  vm::Time::setTimeScale(1);
}

void MainGamePlay::LastPText() {
  show(LastStation, false);
}

}  // namespace game
