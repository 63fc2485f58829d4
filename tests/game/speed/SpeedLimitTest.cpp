// The speed-limit component: its zone handler walked tag by tag and name by name, the per-frame
// colours and warning, the speed camera and the licence it punches and burns, and the
// continue after a watched video.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/RunRecords.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScratchDir.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/progress/ScoreManager.h"
#include "game/route/MainGamePlay.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"
#include "game/speed/SpeedLimit.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "support/GameStatics.h"

using game::MainGamePlay;
using game::ScoreManager;
using game::SpeedLimit;

namespace {

constexpr float kFrame = 1.0f / 60;

class SpeedLimitTest : public ::testing::Test {
 protected:
  // Wires the component's fields by hand instead of loading a scene, so every object a test looks
  // at is created here. The statics are reset first, because they outlive an engine and would
  // carry one test's score and flags into the next.
  SpeedLimitTest() {
    vm::Debug::setEcho(false);
    vmtest::resetGameStatics();
    vm::EngineConfig cfg;
    cfg.dataDir = dir.path();
    engine = std::make_unique<vm::Engine>(cfg);
    vm::World& w = engine->world();
    w.beginBuild();
    auto text = [&](const char* name) { return &w.create(name).addComponent<vm::Text>(); };
    auto sound = [&](const char* name) {
      auto& s = w.create(name).addComponent<vm::AudioSource>();
      s.clip = vm::AudioClip::make(name, 2.0f);
      return &s;
    };
    rig = &w.create("TrainCamera");
    sounds = &rig->addComponent<game::SoundController>();
    sounds->GameOverSounds = {sound("GameOverSounds0")};
    route = &rig->addComponent<MainGamePlay>();
    limits = &rig->addComponent<SpeedLimit>();
    limits->speedLimit = text("SpeedLimitText");
    limits->speedo = text("Speedometer");
    limits->xp = text("ScoreChangeXP");
    limits->_gl = text("ScoreGainedLost");
    limits->xpcnt = text("ScoreChangeAmount");
    limits->scorereason = text("ScoreReason");
    limits->KeepEye = &w.create("KeepEyeHint");
    limits->overSpeed = &text("OverSpeed")->gameObject();
    limits->overSpeed->setActive(false);
    limits->Flash = &w.create("CameraFlash");
    limits->Flash->setActive(false);
    limits->ShutterSound = sound("ShutterSound");
    vm::GameObject** holes[] = {&limits->r1, &limits->r2, &limits->r3, &limits->r4, &limits->r5};
    // Each entry is the address of a field, so the loop both creates the hole object and stores it
    // in r1 to r5. The holes start hidden, so an active one later means it was punched.
    for (int i = 0; i < 5; ++i) {
      *holes[i] = &w.create("LicenceHole" + std::to_string(i + 1));
      (*holes[i])->setActive(false);
    }
    limits->GOBurned = &w.create("LicenceBurnedPanel");
    limits->rewardBtn = &w.create("LicenceBurnedWatchVideoButton");
    limits->intrestlBtn = &w.create("LicenceBurnedRetryButton");
    limits->rewardTxt = text("LicenceBurnedMessage");
    limits->SaveMe = &w.create("SaveMePanel");
    for (vm::GameObject* panel : {limits->GOBurned, limits->SaveMe}) panel->setActive(false);
    limits->StopBtnBlink = &w.create("StopButtonBlink");
    limits->slider = &w.create("Throttle").addComponent<vm::Slider>();
    pause = &w.create("Pause").addComponent<vm::CanvasGroup>();
    limits->train = &w.create("SecondTrain");
    limits->trainPos = &w.create("SecondTrainTarget").transform();
    // The second train and its start marker are left at the origin, so the whole way to the target
    // is 100 along z. The movement test calculates with that distance.
    limits->trainPos->setPosition({0, 0, 100});
    limits->orignlTrainPos = &w.create("SecondTrainStart").transform();
    vexa = &w.create("VexaAdvertisement").addComponent<game::VexaAdvertisement>();
    ads = &w.create("videoAdsObj").addComponent<game::VideoAds>();
    ads->TrainCam = rig;
    w.activate();
    // One frame runs before the test body, then the event log is emptied, so that judgements are
    // counted from the test's own actions alone.
    step();
    engine->events().clear();
  }
  ~SpeedLimitTest() override {
    // The engine goes before the statics are reset, so that anything written to them while the
    // scene is torn down is wiped as well.
    engine.reset();
    vmtest::resetGameStatics();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->step(kFrame);
  }
  // The readout is a hundred times the static tLerp, so at(31) stores 0.31. No frame runs here:
  // the next enter() judges that speed at once, while colours wait for the next step().
  void at(int readout) { game::GameManagerAD::tLerp = static_cast<float>(readout) / 100; }
  // The rig's volume enters a volume with this tag (or, by name, an untagged one).
  void enter(const std::string& what, bool byName = false) {
    // A tagged volume gets the neutral name "Volume" so that only its tag can match, and a named
    // one keeps the default tag so that only its name can. The handler is called directly, without
    // physics, so its effects can be checked before any frame has run.
    vm::GameObject& v = engine->world().create(byName ? what : "Volume");
    if (!byName) v.setTag(what);
    limits->onTriggerEnter(v);
    engine->world().destroy(v);
  }
  // One over the limit at the end of a 30 zone: costs 100 points and counts once against the
  // licence. It steps no frame, so several offences can follow each other within the same frame.
  void offence() {
    at(31);
    enter("SpeedLimit30Start");
    enter("SpeedLimit30End");
  }
  size_t judged() const { return app::judgements(engine->events()).size(); }
  std::string overSpeedText() const { return limits->overSpeed->getComponent<vm::Text>()->text; }
  // Holes are numbered from 1 as in the "n Punched" message, so i must be 1 to 5; hole(1) reads
  // r1.
  bool hole(int i) const {
    vm::GameObject* holes[] = {limits->r1, limits->r2, limits->r3, limits->r4, limits->r5};
    return holes[i - 1]->activeSelf();
  }

  vmtest::ScratchDir dir;
  std::unique_ptr<vm::Engine> engine;
  vm::GameObject* rig = nullptr;
  game::SoundController* sounds = nullptr;
  MainGamePlay* route = nullptr;
  SpeedLimit* limits = nullptr;
  vm::CanvasGroup* pause = nullptr;
  game::VexaAdvertisement* vexa = nullptr;
  game::VideoAds* ads = nullptr;
};

// The rows run in order on one component, and each starts from the state the row before left. The
// third row, for example, expects a red readout only because the second row turned it red. Adding,
// removing or moving a row can therefore change what later rows should expect.
TEST_F(SpeedLimitTest, TheZoneHandlerJudgesEachEndAndTheFrameColoursTheReadout) {
  using vm::Color;
  struct Row {
    const char* tag;
    int readout;
    int amount;  // 0: no judgement
    const char* reason;
    const char* sign;
    // These are the flags as they stand right after the volume is entered, before a frame.
    // check60Off is compared with isLimit60, whose sense is reversed: true means the 60 check is
    // not running, while true in the other three means the zone is active.
    bool limit30, check60Off, limit15, limit5;
    Color speedo;  // after the next frame
    const char* warning;
  };
  const Color red = Color::red(), white = Color::white();
  // Each limit is tried at its own value and one above, such as 60 and 61, which pins the
  // comparison: driving exactly at the limit is still allowed.
  const Row rows[] = {
      // From the scene start the 60 check is on.
      {"SpeedLimit60End", 60, 100, "60 Speed Limit", "60", false, true, false, false, white, " "},
      {"SpeedLimit60Start", 61, 0, "", "60", false, false, false, false, red, "Over Speed"},
      // No zone active: the readout keeps its colour.
      {"SpeedLimit60End", 61, -100, "60 Speed Limit Crossed", "60", false, true, false, false, red,
       "Over Speed"},
      {"SpeedLimit30Start", 30, 0, "", "30", true, true, false, false, white, " "},
      {"SpeedLimit30End", 30, 100, "30 Speed Limit", "30", false, true, false, false, white, " "},
      {"SpeedLimit30Start", 31, 0, "", "30", true, true, false, false, red, "Over Speed"},
      {"SpeedLimit30End", 31, -100, "Speed Camera: 1 Punched", "30", false, true, false, false, red,
       "Over Speed"},
      {"SpeedLimit15", 16, 0, "", "15", false, true, true, false, red, "Over Speed"},
      {"SpeedLimit15End", 16, -100, "15 Speed Limit Crossed", "15", false, true, false, false, red,
       "Over Speed"},
      {"SpeedLimit15", 15, 0, "", "15", false, true, true, false, white, " "},
      {"SpeedLimit15End", 15, 100, "Track Changed on Time", "15", false, true, false, false, white,
       " "},
      {"SpeedLimit5Start", 6, 0, "", "5", false, true, false, true, red, "Over Speed"},
      {"SpeedLimit5Start", 5, 0, "", "5", false, true, false, true, white, " "},
      // Reaching a stop marker always pays, whatever the speed.
      {"EndPointSVR", 40, 200, "Reached Station on Time", "5", false, true, false, true, red,
       "Over Speed"},
      {"EndPointSVRUnder", 0, 200, "Reached Station on Time", "5", false, true, false, true, white,
       " "},
  };
  // Running total of the amounts. It passes through -100 after the failed 15 zone, so the score
  // must not stop at zero, and ends at 400 after the two stop markers.
  int score = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.tag) + " at " + std::to_string(r.readout));
    const size_t before = judged();
    at(r.readout);
    enter(r.tag);
    // Rows without a judgement skip the reason and label checks, because those statics still hold
    // the previous judgement. Only the count and the total show that nothing was added.
    if (r.amount) {
      score += r.amount;
      // The judgement has to be logged within enter() itself, as no frame has run yet. The label
      // colours below are likewise set by the handler and not by the frame.
      ASSERT_EQ(judged(), before + 1);
      EXPECT_EQ(ScoreManager::scoreLerp, r.amount);
      EXPECT_EQ(ScoreManager::sr, r.reason);
      EXPECT_EQ(ScoreManager::gl, r.amount > 0 ? "Gained" : "Lost");
      EXPECT_TRUE(MainGamePlay::isScored);
      EXPECT_EQ(limits->scorereason->color, r.amount > 0 ? Color::green() : red);
      EXPECT_EQ(limits->xpcnt->color, limits->scorereason->color);
    } else {
      EXPECT_EQ(judged(), before);
    }
    EXPECT_EQ(ScoreManager::score, score);
    EXPECT_EQ(limits->speedLimit->text, r.sign);
    EXPECT_EQ(std::to_string(SpeedLimit::maxCount), r.sign);
    EXPECT_EQ(limits->isLimit30, r.limit30);
    EXPECT_EQ(limits->isLimit60, r.check60Off);
    EXPECT_EQ(limits->isLimit15, r.limit15);
    EXPECT_EQ(SpeedLimit::isLimit5, r.limit5);
    // The readout colour and the warning belong to the per-frame check, so they are compared only
    // after a step, whereas the sign and flags above are already set by the handler.
    step();
    EXPECT_EQ(limits->speedo->color, r.speedo);
    EXPECT_EQ(overSpeedText(), r.warning);
  }
  // The top set by the 15 zone is still in place here: neither that zone's end nor the 5 zone and
  // stop markers after it raise it again.
  EXPECT_FLOAT_EQ(limits->slider->maxValue, 0.3f);  // the work stretch holds the throttle
}

TEST_F(SpeedLimitTest, InsideA30ZoneTheLaterCheckOverridesTheEarlierOneButNotTheHighlight) {
  // Entering the 60 stretch switches its check on and the 30 zone does not switch it off, so both
  // checks run in each of the following frames.
  enter("SpeedLimit60Start");
  enter("SpeedLimit30Start");
  // 40 is over 30 but not over 60. The 30 check turns the readout red and raises the highlight,
  // then the 60 check paints it white and blanks the warning but leaves the highlight alone.
  at(40);
  step();
  EXPECT_EQ(limits->speedo->color, vm::Color::white());  // the 60 check had the last word
  EXPECT_EQ(overSpeedText(), " ");
  EXPECT_TRUE(limits->overSpeed->activeSelf());
  EXPECT_TRUE(limits->StopBtnBlink->activeSelf());  // raised by the 30 check, kept
  // 65 is over both limits, so the two checks agree and the order no longer shows.
  at(65);
  step();
  EXPECT_EQ(limits->speedo->color, vm::Color::red());
  EXPECT_EQ(overSpeedText(), "Over Speed");

  // Derailed: red, but neither warning nor highlight.
  MainGamePlay::Explode = true;
  // Both are switched off by hand, so finding them still off after the step proves that the frame
  // did not raise them while Explode is set.
  limits->overSpeed->setActive(false);
  limits->StopBtnBlink->setActive(false);
  step();
  EXPECT_EQ(limits->speedo->color, vm::Color::red());
  EXPECT_FALSE(limits->overSpeed->activeSelf());
  EXPECT_FALSE(limits->StopBtnBlink->activeSelf());

  // Slow again: the highlight goes at 5 km/h or less, and at the platform check above 5.
  MainGamePlay::Explode = false;
  // With Explode cleared, this frame still sees 65 and raises the highlight again, so there is
  // something for the platform check to remove.
  step();
  at(6);
  enter("Exploded");
  EXPECT_FALSE(limits->StopBtnBlink->activeSelf());
  // ResetColor leaves both checks off: isLimit30 is cleared, while isLimit60 is set because of its
  // reversed sense.
  limits->ResetColor();
  EXPECT_FALSE(limits->isLimit30);
  EXPECT_TRUE(limits->isLimit60);
}

TEST_F(SpeedLimitTest, NamedVolumesPayForTrackChangesMoveTheSecondTrainAndShowTheCard) {
  // The names are matched as whole scene names, with their numbers and suffixes, so renaming one
  // of these objects would stop it from paying.
  const char* trackChanges[] = {"BBBBB (8) TrackEndDangerReset2",
                                "BBBBBBBB (0) TrackEndDangerReset3",
                                "BBBBBBBBBB (6) TrackEndDangerReset4",
                                "BBBBBBBBBBBBB (2) TrackEndDangerReset5",
                                "BBBBBBBBBBBBBBB (6) away",
                                "DDDDDDDDDDD (9) TrackChangeReset1",
                                "DDDDDDDDDDDDDDDD (1) TrackChangeReset2",
                                "DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3",
                                "DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4",
                                "DDDDDDDDDDDDDDDDDDDDDDD (2)",
                                "BBBBBBBBBBBBBB (5) TrackChangeReset1L3",
                                "BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3",
                                "BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3",
                                "BBBBBBBBBBBBBBBBBBBBBB (9) reset4L3",
                                "DDDDDDDDDDDDDDD (5) ResetTC1",
                                "DDDDDDDDDDDDDDDDD (0) ResetTC2",
                                "EEE (8) ResetTC3",
                                "EEEEE (4) ResetTC4",
                                "EEEEEEEEE (6) resetc5"};
  for (const char* name : trackChanges) {
    SCOPED_TRACE(name);
    const int before = ScoreManager::score;
    enter(name, true);
    EXPECT_EQ(ScoreManager::score, before + 100);
    EXPECT_EQ(ScoreManager::sr, "Track Changed on Time");
  }
  // The 19 names above paid 100 each, which makes 1900; an unchanged total shows that this volume
  // paid nothing.
  enter("SpeedLimit30End", true);  // a tag's text as a name is not a zone end
  EXPECT_EQ(ScoreManager::score, 1900);

  for (const char* start : {"AAAAA (9)", "AAAAAAAAAA (4)", "CCCCCCCCC (9)", "CCCCCCCCCCCCC (7)",
                            "AAAAAAA (0) L3", "CC (9) L4", "CCCCCCCCC (8) L4"}) {
    SCOPED_TRACE(start);
    // Cleared for each name, as otherwise the first match would let all the later ones pass.
    SpeedLimit::isTrainCol = false;
    enter(start, true);
    EXPECT_TRUE(SpeedLimit::isTrainCol);
  }
  // Moving: a fifth of the way per second (a small fraction of what is left each frame).
  step();
  // The first frame covers 100 * 0.2 / 60, about 0.33, starting from the origin.
  EXPECT_NEAR(limits->train->transform().position().z, 100 * 0.2f * kFrame, 1e-3f);
  // Each frame covers 1/300 of what is left, so after 301 frames about 37 of the 100 remain and z
  // is near 63. A steady 20 per second would already have arrived, which the upper bound rules
  // out.
  step(60 * 5);
  const float z = limits->train->transform().position().z;
  EXPECT_GT(z, 50);
  EXPECT_LT(z, 100);
  for (const char* back :
       {"AAAAAA (9) Limit15End", "CCCCCCCCCC (5) Limit60E", "AAAAAAA (9) L3", "CCC (6) L4"}) {
    SCOPED_TRACE(back);
    // Moved off the start on two axes, so that each name has to bring the train back itself and no
    // earlier return can pass for it.
    limits->train->transform().setPosition({5, 0, 5});
    enter(back, true);
    EXPECT_EQ(limits->train->transform().position(), vm::Vec3(0, 0, 0));
  }
  for (const char* card : {"A (4) Limit60", "C (7)", "A (9)", "C (8) 60End"}) {
    SCOPED_TRACE(card);
    SpeedLimit::isLicencePunched = false;
    enter(card, true);
    EXPECT_TRUE(SpeedLimit::isLicencePunched);
  }
}

TEST_F(SpeedLimitTest, AnOffencePunchesAHoleFlashesAndSlidesTheCardIn) {
  // The hole, the shutter sound and the flash all come from the handler, so they are checked
  // before any frame is stepped.
  offence();
  EXPECT_EQ(ScoreManager::score, -100);
  EXPECT_EQ(ScoreManager::sr, "Speed Camera: 1 Punched");
  EXPECT_TRUE(hole(1));
  EXPECT_FALSE(hole(2));
  EXPECT_TRUE(SpeedLimit::isLicencePunched);
  EXPECT_TRUE(limits->ShutterSound->isPlaying());
  EXPECT_TRUE(limits->Flash->activeSelf());
  // Two frames are about 0.033 s, just past the 0.03 s the flash stays on; a single frame of 0.017
  // s would be too short.
  step(2);  // 0.03 s of game time
  EXPECT_FALSE(limits->Flash->activeSelf());
  // Four more offences fill all five holes, yet time still runs and rewardPunched stays false: the
  // licence survives the fifth punch and burns on the next.
  for (int i = 2; i <= 5; ++i) offence();
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(hole(i)) << i;
  EXPECT_EQ(ScoreManager::sr, "Speed Camera: 5 Punched");
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_FALSE(SpeedLimit::rewardPunched);
}

TEST_F(SpeedLimitTest, TheSixthOffenceBurnsTheLicenceAndAWatchedVideoGivesItBack) {
  struct Case {
    const char* what;
    // rewardCounter as it stands before the burn, which adds one. Starting from 3, the burn makes
    // it 4, and then no video is offered even though one is loaded.
    int failuresBefore;
    bool loaded;
    bool offer, panel, retry;
    const char* message;
  } cases[] = {
      {"video loaded", 0, true, true, false, false, ""},
      {"no video", 0, false, false, true, true, ""},
      {"fourth failure", 3, true, false, true, true, "You already got 3 Reward, Retry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainGamePlay::rewardCounter = c.failuresBefore;
    vexa->isReady = c.loaded;
    vm::Time::setTimeScale(1);
    // The throttle starts open, so that the zero expected below has to come from the burn.
    limits->slider->setValue(0.8f);
    // Five offences punch the holes and the sixth burns the licence. This relies on the count
    // being back at zero, which the continue at the end of each pass provides.
    for (int i = 0; i < 6; ++i) offence();
    step();
    EXPECT_EQ(vm::Time::timeScale(), 0);
    EXPECT_EQ(limits->slider->value(), 0);
    EXPECT_FALSE(pause->blocksRaycasts);
    EXPECT_TRUE(SpeedLimit::rewardPunched);
    EXPECT_EQ(MainGamePlay::rewardCounter, c.failuresBefore + 1);
    EXPECT_TRUE(game::SplineInterpolator::isLerpZero);
    EXPECT_FALSE(limits->Flash->activeSelf());
    EXPECT_EQ(overSpeedText(), " ");
    EXPECT_TRUE(sounds->GameOverSounds[0]->isPlaying());
    EXPECT_EQ(limits->SaveMe->activeSelf(), c.offer);
    EXPECT_EQ(limits->GOBurned->activeSelf(), c.panel);
    EXPECT_FALSE(limits->rewardBtn->activeSelf());
    EXPECT_EQ(limits->intrestlBtn->activeSelf(), c.retry);
    EXPECT_EQ(limits->rewardTxt->text, c.message);

    // The callback is called directly in all three cases, including those where no video was
    // offered, so it must restore the run whichever panel was showing.
    ads->OnAdFinished();
    EXPECT_FALSE(SpeedLimit::rewardPunched);
    EXPECT_EQ(vm::Time::timeScale(), 1);
    EXPECT_FALSE(limits->GOBurned->activeSelf());
    EXPECT_EQ(limits->burn, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(hole(i)) << i;
    EXPECT_TRUE(pause->blocksRaycasts);
    EXPECT_FALSE(game::SplineInterpolator::isLerpZero);
    EXPECT_EQ(limits->slider->value(), 0);  // the driver takes the throttle again
    // The offer panel and the message are put back by hand, so that the next case cannot pass on
    // what this one left.
    limits->SaveMe->setActive(false);
    limits->rewardTxt->setText("");
  }
}

TEST_F(SpeedLimitTest, TheHudControlsHideTheHintAndTheHighlight) {
  limits->StopBtnBlink->setActive(true);
  limits->StpBtnBlnk();
  EXPECT_FALSE(limits->StopBtnBlink->activeSelf());

  limits->StopBtnBlink->setActive(true);
  at(40);
  // At half throttle the call hides the hint but keeps the highlight; at 0.1 it drops both. The
  // switch lies somewhere between these values and is not pinned here.
  limits->slider->setValue(0.5f);
  limits->Stpblbk();
  EXPECT_FALSE(limits->KeepEye->activeSelf());
  EXPECT_TRUE(limits->StopBtnBlink->activeSelf());
  limits->slider->setValue(0.1f);
  limits->Stpblbk();
  EXPECT_FALSE(limits->StopBtnBlink->activeSelf());
}

// The stop-button highlight goes at a stop marker and at the platform check above 5 km/h as the
// volume is entered, and in any frame at 5 km/h or less; otherwise it stays as it was.
TEST_F(SpeedLimitTest, TheHighlightGoesAtTheMarkersAtAFastPlatformCheckAndAtWalkingPace) {
  EXPECT_EQ(limits->speedLimit->text, "60");  // the sign as the component was created
  EXPECT_EQ(limits->speedLimit->color, vm::Color::green());
  struct Case {
    const char* tag;  // nullptr: a frame with no volume
    int readout;
    bool stays;
  };
  for (const Case& c :
       {Case{"EndPointSVR", 40, false}, Case{"EndPointSVRUnder", 40, false},
        Case{"Exploded", 6, false}, Case{"Exploded", 5, true}, Case{"SpeedLimit30End", 6, true},
        Case{nullptr, 6, true}, Case{nullptr, 5, false}, Case{nullptr, 0, false}}) {
    SCOPED_TRACE(testing::Message() << (c.tag ? c.tag : "frame") << " at " << c.readout);
    limits->StopBtnBlink->setActive(true);
    at(c.readout);
    // A tagged case deliberately runs no frame. A frame at 5 drops the highlight by itself, so
    // stepping would hide that the platform check at 5 leaves it alone.
    if (c.tag)
      enter(c.tag);
    else
      step();
    EXPECT_EQ(c.stays, limits->StopBtnBlink->activeSelf());
  }
}

// The work stretch's top of 0.3 takes a throttle that was pushed further down to it at once.
TEST_F(SpeedLimitTest, TheWorkStretchBringsAHigherThrottleDownToItsTop) {
  limits->slider->setValue(0.8f);
  enter("SpeedLimit15");
  EXPECT_FLOAT_EQ(limits->slider->value(), 0.3f);
  // Unlike the first value, this one is set after the top was lowered, so it shows that the limit
  // also holds for later pushes.
  limits->slider->setValue(1);
  EXPECT_FLOAT_EQ(limits->slider->value(), 0.3f);
}

}  // namespace
