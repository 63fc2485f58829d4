/*
 * Puts MainGamePlay's scene into the state that a past stop or a crash leaves, calls one of its
 * entry points directly (ResetStation, onTriggerEnter, ResumeFromStation or restart), and reads
 * back flags, poses and controls. Much of what is checked lives in static members rather than in
 * the scene object, so the tests write the values that matter before the call instead of relying
 * on defaults. The usual pattern is to set the opposite of the expected result first, so that a
 * step left out of the call shows up as a failed check. The child event depends on a draw, so
 * checks that touch it read the outcome first and then choose what to expect.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "RouteFixture.h"

namespace {

using game::BabyFunny;
using game::MainGamePlay;
using namespace routefixture;

vm::Vec3 at(vm::GameObject* o) {
  return o->transform().position();
}
float yaw(vm::GameObject* o) {
  return o->transform().localEulerAngles().y;
}

// Static flags that a station reset has to leave false. A failed check prints the position in this
// array, so adding entries in the middle shifts those numbers. isBabyBoarded and stpTrain2 stay
// out of the list because the reset leaves them true.
bool* const kClearedFlags[] = {
    &MainGamePlay::isPassengerMoving,
    &MainGamePlay::isPassengerStopped,
    &MainGamePlay::startWalk,
    &MainGamePlay::isCameraStopped,
    &MainGamePlay::timeup,
    &MainGamePlay::Explode,
    &MainGamePlay::isScored,
    &MainGamePlay::isUnderOutStop,
    &MainGamePlay::isAnimOutsideSt,
    &MainGamePlay::isAnimUnderSt,
    &game::passengerMovement::isPassMov,
    &game::passengerMovement::gotoNextSt,
    &game::passengerMovement::stopPass,
    &game::passengerMovement::stopPas,
    &game::DoorOpen::isDoorOpen,
    &game::DoorOpen::isDoorClose,
    &game::TriggerCol::isYellowCol,
    &game::AnimationEventTrigger::isEventTriggered,
    &game::AnimationEventTrigger::isUpCompleted,
    &game::AnimationEventTrigger::isTurnComplete,
    &BabyFunny::isBabyOut,
};

TEST(ResetStation, ClearsTheLastStopAndPutsTheOvergroundGroupsHome) {
  RouteScene s;
  // Raising every flag first matters: one that the reset skipped would otherwise pass simply by
  // having been false already.
  for (bool* f : kClearedFlags) *f = true;
  // Goes the other way from the flags above: it starts false because the reset must raise it.
  game::passengerMovement::isBabyBoarded = false;
  s.route->isTrue = true;
  s.throttle->interactable = false;
  s.stopMarker->setActive(false);
  // Taken before the call and compared exactly at the end, since an overground reset must not
  // touch this group at all.
  const vm::Vec3 underHome = at(s.any("UStationPassenger"));
  // Far from any expected pose, so the distance checks below pass only if the reset really moves
  // each group.
  for (const char* g : {"StationPassegger", "InPass", "BabyP"})
    s.any(g)->transform().setPosition({99, 99, 99});
  s.any("Baby")->transform().setLocalEulerAngles({0, 40, 0});

  s.route->ResetStation();

  for (size_t i = 0; i < std::size(kClearedFlags); ++i) EXPECT_FALSE(*kClearedFlags[i]) << i;
  EXPECT_TRUE(game::passengerMovement::isBabyBoarded);
  EXPECT_TRUE(MainGamePlay::stpTrain2);
  EXPECT_FALSE(s.route->isTrue);
  EXPECT_TRUE(s.throttle->interactable);
  EXPECT_TRUE(s.stopMarker->activeSelf());

  struct Home {
    const char* group;
    const char* home;
    float yaw;
  };
  // Positions are compared with the home object in the scene, while the headings are fixed degrees
  // that do not come from that object. Moving a home object in the scene therefore needs no change
  // here, but turning a group does.
  for (Home h : {Home{"StationPassegger", "StationPasseggerLocation", 175},
                 Home{"InPass", "InPassLocation", 54}, Home{"BabyP", "BabyOrignalPos", 92.69f}}) {
    SCOPED_TRACE(h.group);
    EXPECT_NEAR(0, vm::math::distance(at(s.any(h.group)), at(s.any(h.home))), 1e-4);
    EXPECT_NEAR(h.yaw, yaw(s.any(h.group)), 1e-3);
  }
  EXPECT_NEAR(0, yaw(s.any("Baby")), 1e-4);
  EXPECT_EQ(underHome, at(s.any("UStationPassenger")));  // not an underground reset
}

TEST(ResetStation, BelowGroundOnlyTheUndergroundGroupsMoveAndNothingIsDrawn) {
  RouteScene s;
  MainGamePlay::isUnderground = true;
  // Written beforehand and expected unchanged afterwards, which is how the test tells that no draw
  // replaced it.
  BabyFunny::indexPtr = 10;
  s.underMarker->setActive(false);
  const vm::Vec3 overHome = at(s.any("StationPassegger"));
  s.any("UStationPassenger")->transform().setPosition({99, 99, 99});

  s.route->ResetStation();

  EXPECT_TRUE(s.underMarker->activeSelf());
  EXPECT_EQ(10, BabyFunny::indexPtr);
  EXPECT_NEAR(0,
              vm::math::distance(at(s.any("UStationPassenger")), at(s.any("UStationPassengerPos"))),
              1e-4);
  EXPECT_NEAR(333.5f, yaw(s.any("UStationPassenger")), 1e-3);
  // This pose is relative to the parent, unlike the world positions compared elsewhere in the
  // test. Only x and z are checked, so height is left open.
  const vm::Vec3 in = s.any("InPassUnder")->transform().localPosition();
  EXPECT_NEAR(-3.16f, in.x, 1e-5);
  EXPECT_NEAR(8.139f, in.z, 1e-5);
  EXPECT_NEAR(178, yaw(s.any("InPassUnder")), 1e-3);
  EXPECT_NEAR(220, yaw(s.any("OutPass")), 1e-3);
  EXPECT_EQ(overHome, at(s.any("StationPassegger")));
}

// Draws of 3 and 7 start the child-and-toy event while fewer than two have happened.
TEST(ResetStation, TheChildDrawStartsAtMostTwoEvents) {
  RouteScene s;
  vm::GameObject* toy = s.any("TeddyOnGround");
  vm::GameObject* carried = s.any("Teddy");
  vm::Animator* child = s.any("Baby")->getComponent<vm::Animator>();
  // Three counts with both values of the last-stop flag give six combinations, and each must show
  // an event draw and a plain draw.
  for (int count : {0, 1, 2}) {
    for (bool last : {false, true}) {
      SCOPED_TRACE(testing::Message() << "babyCount " << count << " last " << last);
      // Holds which kinds of draw have come up, true for 3 or 7 and false for the rest. The loop
      // stops as soon as both are in, and the size check after it fails if 80 resets gave only one
      // kind.
      std::set<bool> seen;
      for (int i = 0; i < 80 && seen.size() < 2; ++i) {
        // Set again on every pass because a reset that starts an event raises the count. Without
        // this, a case meant for 0 would carry on at 1 after its first event.
        BabyFunny::babyCount = count;
        MainGamePlay::islastpas = last;
        s.route->ResetStation();
        const int draw = BabyFunny::indexPtr;
        // With count 1 and a draw of 3 the event starts and the count becomes 2. With count 2 and
        // a draw of 7 nothing starts and the count stays 2.
        const bool event = count < 2 && (draw == 3 || draw == 7);
        // Records the draw and not the event. At count 2 no event can start, so recording that
        // would never fill the set with both values.
        seen.insert(draw == 3 || draw == 7);
        EXPECT_EQ(event, BabyFunny::isfunnyStart) << draw;
        EXPECT_EQ(event, BabyFunny::babyLerp) << draw;
        EXPECT_EQ(event ? count + 1 : count, BabyFunny::babyCount) << draw;
        EXPECT_EQ(event, RouteScene::volumeOn(s.any("FunnyTrigger"))) << draw;
        EXPECT_EQ(event, RouteScene::volumeOn(s.any("Female3In"))) << draw;
        EXPECT_EQ(event, child->enabled) << draw;
        // The last stop holds back only the toy on the ground; the rest of the event runs as
        // usual.
        EXPECT_EQ(event && !last, toy->activeSelf()) << draw;
        // The carried toy shows only while an event is still possible but was not drawn: count 0
        // with draw 5 shows it, count 2 hides it whatever the draw.
        EXPECT_EQ(count < 2 && !event, carried->activeSelf()) << draw;
      }
      EXPECT_EQ(2u, seen.size());
    }
  }
}

// First stations (kind C) and the first one below ground (kind D) move nothing and do not
// re-arm; middle boards differ at two stations; a line's last station marks the last stop.
TEST(StationVolume, KindsCAndDAndTheSpecialRows) {
  RouteScene s;
  struct Case {
    // True when the volume is recognised by its tag and gets a neutral name; false when its name
    // alone identifies it.
    bool byTag;
    const char* volume;
    const char* front;
    const char* middle;
    bool under;
    // Seconds expected in timeLeft1 without and with the child event. The row with 55 twice gets
    // no extra time for the child.
    float allowance, withChild;
    bool last;
    bool switchPrompt = false;
  };
  const Case cases[] = {
      {true, "Brellow", "Brellow Vale", "Brellow Vale", false, 60, 80, false},
      {true, "Glenvarro", "Glenvarro Park", "Glenvarro Park", true, 55, 55, false},
      {false, "NextSaltmereTr", "Saltmere", "Saltmerey", false, 60, 80, false},
      {false, "NextGannetsideTr4", "GS Road", "GS Roada", false, 70, 90, false},
      {false, "NextQuenvaleTr", "Quenvale", "Quenvale", false, 65, 85, true},
      {false, "NextVantholmTr4", "Vantholm", "Vantholm", false, 65, 85, false, true},
  };
  vm::GameObject* prompt = s.any("PA2");  // stands in for the switch-track prompt
  s.route->switchTrack = prompt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    // One scene serves all rows, so whatever a row may raise is lowered here; otherwise a last
    // stop or a prompt from an earlier row would leak into the next.
    MainGamePlay::islastpas = false;
    MainGamePlay::stpTrain2 = false;
    prompt->setActive(false);
    vm::GameObject& v = s.engine.world().create(c.byTag ? "Volume" : c.volume);
    if (c.byTag) v.setTag(c.volume);
    s.stopMarker->setActive(false);
    const vm::Vec3 model = at(s.stationModel);
    s.route->onTriggerEnter(v);

    const char* front = c.under ? "UStationNameFront" : "StationNameFront";
    const char* middle = c.under ? "UStationNameMiddle" : "StationNameMiddle";
    EXPECT_EQ(c.front, RouteScene::board(s.any(front)));
    EXPECT_EQ(c.middle, RouteScene::board(s.any(middle)));
    EXPECT_EQ(c.front, s.stationLabel->text);
    // The draw decides whether the child event is running, so the expected time is picked after
    // the call: NextSaltmereTr gives 80 with the event and 60 without.
    EXPECT_FLOAT_EQ(BabyFunny::isfunnyStart ? c.withChild : c.allowance, game::cTimer::timeLeft1);
    EXPECT_EQ(c.last, MainGamePlay::islastpas);
    EXPECT_EQ(c.switchPrompt, prompt->activeSelf());
    EXPECT_EQ(model, at(s.stationModel));  // placeholders of other lines are not in the scene
    // The rows that re-arm the stop are exactly those whose volume name begins with "Next"; the
    // two found by tag must leave the marker down.
    const bool armsTheStop = std::string(c.volume).starts_with("Next");
    EXPECT_EQ(armsTheStop, s.stopMarker->activeSelf());
    EXPECT_EQ(!c.under, MainGamePlay::stpTrain2);  // below ground the tunnel entry raised it
  }
  EXPECT_FALSE(s.any("PA0")->activeSelf());  // the first station's "PA" object
}

TEST(ResumeFromStation, ContinuesPastTheCrashedStation) {
  for (bool timerMode : {true, false}) {
    SCOPED_TRACE(timerMode);
    RouteScene::Options o;
    o.withTimerMode = timerMode;
    RouteScene s(o);
    // The crash is imitated by hand, so this test depends only on what the resume undoes and not
    // on the crash code.
    MainGamePlay::Explode = true;
    s.failurePanel->setActive(true);
    vm::Time::setTimeScale(0);
    game::SplineInterpolator::isLerpZero = true;
    game::SpeedLimit::isLimit5 = true;
    s.throttle->interactable = false;
    s.route->disableUI();
    s.any("StationPassegger")->setActive(false);
    s.timer->stop = true;
    // Two different values show which one the resume uses: with the timer mode timeLeft restarts
    // from the 70 of timeLeft1, without it the 12 stays.
    game::cTimer::timeLeft = 12;
    game::cTimer::timeLeft1 = 70;

    s.route->ResumeFromStation();

    EXPECT_FLOAT_EQ(1, vm::Time::timeScale());
    EXPECT_FALSE(MainGamePlay::Explode);
    EXPECT_FALSE(s.failurePanel->activeSelf());
    EXPECT_TRUE(s.throttle->interactable);
    EXPECT_FLOAT_EQ(0, s.throttle->value());
    EXPECT_TRUE(RouteScene::clicks(s.throttle));
    EXPECT_TRUE(RouteScene::clicks(s.pauseButton));
    EXPECT_TRUE(s.any("StationPassegger")->activeSelf());
    EXPECT_FALSE(game::SpeedLimit::isLimit5);
    EXPECT_FALSE(game::SplineInterpolator::isLerpZero);
    EXPECT_FALSE(s.stopMarker->activeSelf());
    EXPECT_NEAR(0, vm::math::distance(at(s.camera), at(s.departureView)), 1e-4);
    // The timer was stopped above, so without the timer mode the resume must leave it stopped.
    EXPECT_EQ(!timerMode, s.timer->stop);
    // Restarted from 70 with one step at once.
    EXPECT_FLOAT_EQ(timerMode ? 70.0f - vm::Time::deltaTime() : 12.0f, game::cTimer::timeLeft);

    // The marker of the crashed station stays down until the next station volume.
    s.step(3);
    EXPECT_FALSE(s.stopMarker->activeSelf());
    s.route->onTriggerEnter(*s.any("CorrinVolume"));
    EXPECT_TRUE(s.stopMarker->activeSelf());
  }
}

// Everything the crash took away comes back: the view, the controls and their clicks, the
// crowd, the cab camera looking ahead, and the limit checks as at the start of a leg.
TEST(ResumeFromStation, HandsBackTheViewTheControlsAndTheCrowd) {
  RouteScene::Options o;
  // The component goes onto the rig through the hook that runs while the scene is being built, so
  // it is already there when the scene's objects start.
  o.beforeCreation = [](RouteScene& s) { s.rig->addComponent<game::SpeedLimit>(); };
  RouteScene s(o);
  vm::GameObject& cracked = s.engine.world().create("breakglass");
  s.route->breakglass = &cracked;
  auto* limits = s.rig->getComponent<game::SpeedLimit>();
  // Both limits start opposite to what the beginning of a leg needs, so the resume has to write
  // each of them.
  limits->isLimit30 = true;
  limits->isLimit60 = false;
  // As the crash leaves them.
  const char* const crowd[] = {"StationPassegger", "InPass", "OutPass", "SittingPassenger",
                               "InPassUnder"};
  for (const char* g : crowd) s.any(g)->setActive(false);
  s.route->disableUI();
  s.stationPanel->setActive(false);
  s.stopButton->interactable = false;
  s.freeLook->enabled = false;
  s.camera->transform().setLocalEulerAngles({21, 180, 0});

  s.route->ResumeFromStation();

  EXPECT_FALSE(cracked.activeSelf());
  EXPECT_TRUE(s.stationPanel->activeSelf());
  EXPECT_TRUE(s.stopButton->interactable);
  // The list names the base type so that controls of different types can share one loop.
  for (vm::Component* c : std::initializer_list<vm::Component*>{
           s.stopButton, s.throttle, s.hornButton, s.lever, s.cameraButton})
    EXPECT_TRUE(RouteScene::clicks(c));
  EXPECT_TRUE(RouteScene::clicks(s.doorHolder));
  EXPECT_TRUE(RouteScene::clicks(s.pauseButton));
  for (const char* g : crowd) EXPECT_TRUE(s.any(g)->activeSelf()) << g;
  EXPECT_TRUE(s.freeLook->enabled);
  const vm::Vec3 look = s.camera->transform().localEulerAngles();
  EXPECT_NEAR(0, vm::math::distance(look, {0, 0, 0}), 1e-4);
  EXPECT_FALSE(limits->isLimit30);
  EXPECT_TRUE(limits->isLimit60);
}

// Below ground the resume lowers the underground marker and leaves the overground one up, the
// reverse of what happens to the stop marker above ground.
TEST(ResumeFromStation, BelowGroundTheCameraTakesItsTunnelPose) {
  RouteScene s;
  MainGamePlay::isUnderground = true;
  s.route->ResumeFromStation();
  EXPECT_FALSE(s.underMarker->activeSelf());
  EXPECT_TRUE(s.stopMarker->activeSelf());
  EXPECT_NEAR(0, vm::math::distance(at(s.camera), at(s.any("CamPos3"))), 1e-4);
}

TEST(Restart, BackToTheSelectionWithTheTrainAtRest) {
  RouteScene s;
  vm::Time::setTimeScale(0);
  game::GameManagerAD::tLerp = 0.4f;
  s.throttle->setValue(0.4f);
  s.route->restart();
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());
  EXPECT_FLOAT_EQ(0, game::GameManagerAD::tLerp);
  EXPECT_FLOAT_EQ(0, s.throttle->value());
  EXPECT_EQ(-1, s.engine.scenes().activeSceneIndex());  // the load waits for the frame's end
  // Finishing the frame is what carries out the requested load, so the selection scene with index
  // 1 becomes active only after this step.
  s.step();
  EXPECT_EQ(1, s.engine.scenes().activeSceneIndex());
}

}  // namespace
