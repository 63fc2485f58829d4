/*
 * Turns trigger volumes into speed rules and judges the train against them. onTriggerEnter matches
 * a volume by tag, then by name: start volumes set a zone flag and the sign, while the 30, 60 and
 * 15 end volumes drop the zone and score it through kept, loss or speedCamera. In between, update
 * polls the zone flags each frame to drive the warning. The sixth camera offence makes BurnedCards
 * freeze the game and set rewardPunched; after a rewarded video, VideoAds calls ResumePunched and
 * clears that flag itself.
 */
#include "game/speed/SpeedLimit.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/Lookup.h"
#include "game/PanelShow.h"
#include "game/RunEvents.h"
#include "game/audio/SoundController.h"
#include "game/progress/LicenceHoles.h"
#include "game/progress/ScoreManager.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RouteControls.h"
#include "game/services/RewardLimit.h"
#include "game/services/VexaAdvertisement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SpeedReadout.h"
#include "game/track/SplineInterpolator.h"

namespace game {

namespace {

constexpr const char* kOverSpeedText = "Over Speed";
constexpr const char* kTrackChanged = "Track Changed on Time";
constexpr const char* kBlank = " ";
constexpr float kSecondTrainRate = 0.2f;  // fraction of the way per second
constexpr float kWorkStretchThrottle = 0.3f;
constexpr int kStopBlinkReadout = 5;  // at or below it the highlight goes
constexpr float kStopBlinkThrottle = 0.1f;

// Tests 1 to 10: by the volume's tag, in this order.
struct TagTest {
  std::string_view tag;
  void (SpeedLimit::*apply)();
};

// Tests 11 to 18: by the volume's object name, in this order.
enum class Checkpoint { TrackChanged, SecondTrainStarts, SecondTrainBack, CardSlidesIn };
struct NameTest {
  std::string_view name;
  Checkpoint what;
};
// Names are compared whole, digits and spaces included, so renaming a volume in the scene silently
// drops its effect.
constexpr NameTest kNameTests[] = {
    {"BBBBB (8) TrackEndDangerReset2", Checkpoint::TrackChanged},
    {"BBBBBBBB (0) TrackEndDangerReset3", Checkpoint::TrackChanged},
    {"BBBBBBBBBB (6) TrackEndDangerReset4", Checkpoint::TrackChanged},
    {"BBBBBBBBBBBBB (2) TrackEndDangerReset5", Checkpoint::TrackChanged},
    {"BBBBBBBBBBBBBBB (6) away", Checkpoint::TrackChanged},
    {"DDDDDDDDDDD (9) TrackChangeReset1", Checkpoint::TrackChanged},
    {"DDDDDDDDDDDDDDDD (1) TrackChangeReset2", Checkpoint::TrackChanged},
    {"DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3", Checkpoint::TrackChanged},
    {"DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4", Checkpoint::TrackChanged},
    {"DDDDDDDDDDDDDDDDDDDDDDD (2)", Checkpoint::TrackChanged},
    {"BBBBBBBBBBBBBB (5) TrackChangeReset1L3", Checkpoint::TrackChanged},
    {"BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3", Checkpoint::TrackChanged},
    {"BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3", Checkpoint::TrackChanged},
    {"BBBBBBBBBBBBBBBBBBBBBB (9) reset4L3", Checkpoint::TrackChanged},
    {"DDDDDDDDDDDDDDD (5) ResetTC1", Checkpoint::TrackChanged},
    {"DDDDDDDDDDDDDDDDD (0) ResetTC2", Checkpoint::TrackChanged},
    {"EEE (8) ResetTC3", Checkpoint::TrackChanged},
    {"EEEEE (4) ResetTC4", Checkpoint::TrackChanged},
    {"EEEEEEEEE (6) resetc5", Checkpoint::TrackChanged},
    {"AAAAA (9)", Checkpoint::SecondTrainStarts},
    {"AAAAAAAAAA (4)", Checkpoint::SecondTrainStarts},
    {"AAAAAA (9) Limit15End", Checkpoint::SecondTrainBack},
    {"CCCCCCCCC (9)", Checkpoint::SecondTrainStarts},
    {"CCCCCCCCCCCCC (7)", Checkpoint::SecondTrainStarts},
    {"AAAAAAA (0) L3", Checkpoint::SecondTrainStarts},
    {"CCCCCCCCCC (5) Limit60E", Checkpoint::SecondTrainBack},
    {"AAAAAAA (9) L3", Checkpoint::SecondTrainBack},
    {"CC (9) L4", Checkpoint::SecondTrainStarts},
    {"CCCCCCCCC (8) L4", Checkpoint::SecondTrainStarts},
    {"CCC (6) L4", Checkpoint::SecondTrainBack},
    {"A (4) Limit60", Checkpoint::CardSlidesIn},
    {"C (7)", Checkpoint::CardSlidesIn},
    {"A (9)", Checkpoint::CardSlidesIn},
    {"C (8) 60End", Checkpoint::CardSlidesIn},
};

// The one source of speed for every check here. It is a whole number, so the comparisons with the
// limits are exact.
int readout() {
  return speedReadout(GameManagerAD::tLerp);
}

void setOverSpeedText(vm::GameObject* overSpeed, const char* text) {
  if (!overSpeed) return;
  if (auto* line = overSpeed->getComponent<vm::Text>()) line->setText(text);
}

}  // namespace

// maxCount, isLimit5 and isTrainCol are statics that outlive the component, so they are put back
// here for a new scene. The sign's 60 matches the zone state at creation: isLimit60 starts false,
// which means the 60 check is already on.
void SpeedLimit::awake() {
  maxCount = 60;
  if (speedLimit) {
    speedLimit->setText(std::to_string(maxCount));
    speedLimit->color = vm::Color::green();
  }
  isLimit5 = false;
  isTrainCol = false;
}

void SpeedLimit::start() {
  vm::World& world = gameObject().world();
  if (vm::GameObject* o = lookUp(world, ScoreManager::kObjectName))
    SM = o->getComponent<ScoreManager>();
  if (vm::GameObject* o = lookUp(world, constants::kTrainRig))
    sc = o->getComponent<SoundController>();
  route::show(StopBtnBlink, false);
}

void SpeedLimit::onTriggerEnter(vm::GameObject& other) {
  static constexpr TagTest kTagTests[] = {
      {"SpeedLimit30Start", &SpeedLimit::limit30Start},
      {"SpeedLimit30End", &SpeedLimit::limit30End},
      {"SpeedLimit60Start", &SpeedLimit::limit60Start},
      {"SpeedLimit15", &SpeedLimit::limit15Start},
      {"SpeedLimit5Start", &SpeedLimit::limit5Start},
      {"SpeedLimit60End", &SpeedLimit::limit60End},
      {"SpeedLimit15End", &SpeedLimit::limit15End},
      {constants::kArrivalCheck, &SpeedLimit::platformCheck},
      {constants::kStopMarker, &SpeedLimit::stationReached},
      {constants::kStopMarkerUnder, &SpeedLimit::stationReached},
  };
  // Neither loop stops at a match, so one volume can apply a tag effect and then a name effect on
  // the same entry. Tag effects come first.
  for (const TagTest& t : kTagTests)
    if (other.tag() == t.tag) (this->*t.apply)();
  for (const NameTest& t : kNameTests) {
    if (other.name() != t.name) continue;
    switch (t.what) {
      case Checkpoint::TrackChanged:
        gain(ScoreManager::pos100, kTrackChanged);
        break;
      case Checkpoint::SecondTrainStarts:
        isTrainCol = true;
        break;
      case Checkpoint::SecondTrainBack:
        secondTrainBack();
        break;
      case Checkpoint::CardSlidesIn:
        isLicencePunched = true;
        break;
    }
  }
}

void SpeedLimit::limit30Start() {
  isLimit30 = true;
  setLimit(30);
}

// Exactly at the limit counts as kept: in a 30 zone a readout of 30 earns pos100 and 31 returns
// false. The penalty is left to the caller because it differs: the 30 zone calls speedCamera, the
// 60 and 15 zones call loss.
bool SpeedLimit::kept(int limit, std::string_view reason) {
  if (readout() > limit) return false;
  gain(ScoreManager::pos100, reason);
  return true;
}

void SpeedLimit::limit30End() {
  isLimit30 = false;
  if (!kept(30, "30 Speed Limit")) speedCamera();
}

// isLimit60 works the opposite way to the other zone flags: false turns the 60 check on, and
// limit60End sets it to true to turn the check off.
void SpeedLimit::limit60Start() {
  isLimit60 = false;
  setLimit(60);
}

void SpeedLimit::limit15Start() {
  // At most 30 km/h through the work stretch; the route controller gives the full range back.
  if (slider) slider->setRange(slider->minValue, kWorkStretchThrottle);
  isLimit15 = true;
  setLimit(15);
}

// The tag table has no end volume for this zone, so leaving it is not judged here. Within this
// component the flag goes off through ResetColor, or awake in a new scene.
void SpeedLimit::limit5Start() {
  isLimit5 = true;
  setLimit(5);
}

void SpeedLimit::limit60End() {
  isLimit60 = true;
  if (!kept(60, "60 Speed Limit")) loss("60 Speed Limit Crossed");
}

void SpeedLimit::limit15End() {
  isLimit15 = false;
  if (!kept(15, kTrackChanged)) loss("15 Speed Limit Crossed");
}

void SpeedLimit::platformCheck() {
  if (readout() > 5) hideBlink();
}

void SpeedLimit::stationReached() {
  gain(ScoreManager::stationReachedScore, "Reached Station on Time");
  hideBlink();
}

void SpeedLimit::setLimit(int limit) {
  maxCount = limit;
  if (speedLimit) speedLimit->setText(std::to_string(limit));
}

// Penalties come through here too, with a negative amount from loss. The labels are passed by
// position, so keep their order in step with what ScoreManager::judge expects.
void SpeedLimit::gain(int amount, std::string_view reason) {
  const std::array<vm::Text*, 4> labels{scorereason, xp, xpcnt, _gl};
  ScoreManager::judge(amount, reason, labels);
}

void SpeedLimit::loss(std::string_view reason) {
  gain(ScoreManager::neg100, reason);
}

// burn is raised first because both the penalty text and BurnedCards use the new count. The flash
// starts before BurnedCards so that the sixth offence can hide it again.
void SpeedLimit::speedCamera() {
  burn += 1;
  loss("Speed Camera: " + std::to_string(burn) + " Punched");
  if (ShutterSound) ShutterSound->play();
  startCoroutine(LightFlashes());
  BurnedCards();
  isLicencePunched = true;
}

vm::Routine SpeedLimit::LightFlashes() {
  route::show(Flash, true);
  co_await vm::waitForSeconds(FlashLength);
  route::show(Flash, false);
}

// Offences 1 to 5 each punch the hole of that number and return. Offence 6 has no hole left and
// burns the licence, and a count above 6 does nothing.
void SpeedLimit::BurnedCards() {
  if (burn >= 1 && burn < kBurnedAt) {
    LicenceHoles{{r1, r2, r3, r4, r5}}.punch(burn);
    announce(RunEvent::Licence, burn, "punched");
    return;
  }
  if (burn != kBurnedAt) return;
  announce(RunEvent::Licence, LicenceHoles::kHoles, "burned");
  // From here the run is frozen: time scale 0, throttle at 0, pause group not clickable and
  // isLerpZero set. ResumePunched has to undo whatever is added here, apart from the throttle,
  // which it leaves at 0.
  vm::Time::setTimeScale(0);
  if (slider) slider->setValue(0);
  setOverSpeedText(overSpeed, kBlank);
  route::show(Flash, false);
  if (sc) sc->GameOverSn();
  vm::World& world = gameObject().world();
  route::setClicks(lookUp(world, constants::kPauseGroup), false);

  rewardPunched = true;
  // Counted before offerFor is asked, so the offer already takes this failure into account.
  MainGamePlay::rewardCounter += 1;
  announce(RunEvent::Failure, MainGamePlay::rewardCounter, reward::kLicenceBurned);
  const reward::Offer offer =
      reward::offerFor(MainGamePlay::rewardCounter, VexaAdvertisement::rewardedReady());
  // Only one of the two panels is opened: SaveMe when a video is on offer, otherwise GOBurned with
  // its retry button. The limit message is written only for LimitReached, so any other refusal
  // leaves rewardTxt as it was.
  showPanel(GOBurned, offer != reward::Offer::Video);
  if (offer == reward::Offer::Video) showPanel(SaveMe, true);
  if (offer == reward::Offer::LimitReached && rewardTxt) rewardTxt->setText(reward::kLimitReached);
  route::show(rewardBtn, false);
  route::show(intrestlBtn, offer != reward::Offer::Video);
  SplineInterpolator::isLerpZero = true;
}

// Resets burn to 0 along with the holes, so the renewed card again takes five punches before the
// next burn. Without that, update would go on blanking the warning, and the next offence would
// make 7, which BurnedCards ignores.
void SpeedLimit::ResumePunched() {
  vm::Time::setTimeScale(1);
  showPanel(GOBurned, false);
  burn = 0;
  LicenceHoles{{r1, r2, r3, r4, r5}}.clear();
  announce(RunEvent::Licence, 0, "renewed");
  announce(RunEvent::Continued, 0, reward::kLicenceBurned);
  route::setClicks(lookUp(gameObject().world(), constants::kPauseGroup), true);
  SplineInterpolator::isLerpZero = false;
}

// Switches the 30, 60 and 5 checks off; for isLimit60 that means true.
void SpeedLimit::ResetColor() {
  isLimit30 = false;
  isLimit60 = true;
  isLimit5 = false;
}

void SpeedLimit::update() {
  SpeedLimitColor();
  TrainStart();
  // Has to follow SpeedLimitColor, which may just have written the over-speed text in this frame;
  // on a burned licence the blank wins.
  if (burn == kBurnedAt) {
    setOverSpeedText(overSpeed, kBlank);
    route::show(Flash, false);
  }
  if (readout() <= kStopBlinkReadout) hideBlink();
}

// The checks share one readout colour and one warning text, so the last active zone decides both.
// At 10 with the 60 check and the 5 zone on, the first paints white and the second then paints
// red.
void SpeedLimit::SpeedLimitColor() {
  if (isLimit30) checkZone(30);
  if (!isLimit60) checkZone(60);
  if (isLimit5) checkZone(5);
  if (isLimit15) checkZone(15);
}

void SpeedLimit::checkZone(int limit) {
  if (readout() > limit) {
    if (speedo) speedo->color = vm::Color::red();
    // After an explosion the readout still turns red, but the warning and the stop highlight are
    // not raised.
    if (!MainGamePlay::Explode) {
      route::show(overSpeed, true);
      setOverSpeedText(overSpeed, kOverSpeedText);
      route::show(StopBtnBlink, true);
    }
  } else {
    // Slowing below the limit blanks the text but leaves the stop highlight on; that goes through
    // hideBlink, for instance once update sees a readout of 5 or less.
    if (speedo) speedo->color = vm::Color::white();
    setOverSpeedText(overSpeed, kBlank);
  }
}

void SpeedLimit::TrainStart() {
  if (!isTrainCol || !train || !trainPos) return;
  vm::Transform& t = train->transform();
  // A share of the remaining distance, so the train slows as it nears the mark: a 0.02 s frame
  // covers 0.02 * 0.2 = 0.004 of it. The cap at 1 keeps a frame longer than 5 s from overshooting.
  const float f = std::min(1.0f, vm::Time::deltaTime() * kSecondTrainRate);
  t.setPosition(vm::math::lerp(t.position(), trainPos->position(), f), vm::Move::Driven);
}

void SpeedLimit::secondTrainBack() {
  if (!train || !orignlTrainPos) return;
  // Put back, not driven back: a teleport, so nothing on the way is met.
  train->transform().setPosition(orignlTrainPos->position());
}

void SpeedLimit::hideBlink() {
  route::show(StopBtnBlink, false);
}

void SpeedLimit::StpBtnBlnk() {
  hideBlink();
}

// The hint is hidden on every call, the highlight only when the throttle is at most 0.1 or the
// readout at most 5. Without a slider the readout alone decides.
void SpeedLimit::Stpblbk() {
  route::show(KeepEye, false);
  if ((slider && slider->value() <= kStopBlinkThrottle) || readout() <= kStopBlinkReadout)
    hideBlink();
}

}  // namespace game
