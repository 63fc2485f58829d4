// The doors-open walk of the passenger groups, the door-close press and its verdict, and the
// door-close countdown display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BoardingFixture.h"
#include "app/headless/RunRecords.h"
#include "engine/time/Time.h"
#include "game/RunEvents.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/track/GameManagerAD.h"

namespace {

using game::MainGamePlay;
using game::passengerMovement;
using game::ScoreManager;
using game::TriggerCol;
using stationfixture::Platform;
using vm::Vec3;

TEST(Boarding, GroupReachesTheLineThenTheCloseSequenceRunsOnItsDelays) {
  Platform p;
  game::cTimer::timeLeft1 = 77;  // the next leg's allowance, set by the station volume
  game::announce(game::RunEvent::Arrival, 3);
  p.doorsOpen();

  // The boarding group walks until it meets the yellow line, then stands; alighting goes on.
  while (!TriggerCol::isYellowCol && vm::Time::time() < 20) p.step();
  ASSERT_TRUE(TriggerCol::isYellowCol);
  EXPECT_FALSE(MainGamePlay::isAnimOutside);
  const Vec3 boarded = p.at("InP");
  EXPECT_NEAR(Platform::kYellowZ - 0.5f, boarded.z, 0.2f);
  const Vec3 alighting = p.at("OutP");
  p.run(1);
  EXPECT_EQ(boarded, p.at("InP"));
  EXPECT_LT(p.at("OutP").z, alighting.z);

  p.flow->doorCloseBtn1();
  const float pressedAt = vm::Time::time();
  EXPECT_TRUE(MainGamePlay::isPassengerStopped);
  EXPECT_TRUE(passengerMovement::stopPass);
  EXPECT_TRUE(MainGamePlay::isUnderOutStop);
  for (const char* hidden :
       {"DoorButtons", "DoorButtons1", "DoorCloseButton", "DoorCloseCountdown"})
    EXPECT_FALSE(p.obj(hidden).activeSelf()) << hidden;
  EXPECT_FALSE(p.freeLook->enabled);
  EXPECT_TRUE(p.timer->stop);
  EXPECT_TRUE(p.flow->DOS->isPlaying());
  EXPECT_TRUE(p.obj("EndPointSVR").activeSelf());  // not the last station

  p.run(2.9f);
  EXPECT_FALSE(passengerMovement::isPassMov);
  EXPECT_TRUE(app::judgements(p.engine.events()).empty());
  p.run(0.15f);  // 3 s after the press
  EXPECT_TRUE(passengerMovement::isPassMov);
  EXPECT_TRUE(passengerMovement::gotoNextSt);
  EXPECT_FALSE(MainGamePlay::isPassengerMoving);
  EXPECT_TRUE(MainGamePlay::isScored);
  EXPECT_EQ(100, ScoreManager::score);
  EXPECT_EQ(100, ScoreManager::scoreLerp);
  EXPECT_EQ("Gained", ScoreManager::gl);
  EXPECT_EQ("Passenger Boarded", ScoreManager::sr);
  EXPECT_EQ(vm::Color::green(), p.flow->scorereason->color);
  EXPECT_EQ("Passenger Boarded", app::stopRecords(p.engine.events()).back().verdict);

  p.run(1.9f);
  EXPECT_FALSE(p.standAwayPlaying());
  p.run(0.15f);  // 5 s after the press
  EXPECT_TRUE(p.standAwayPlaying());

  p.run(4.7f);
  EXPECT_TRUE(p.timer->stop);
  p.run(0.2f);  // 10 s after the press: the leg restarts with the new allowance
  EXPECT_FALSE(p.timer->stop);
  // Started in this frame: one step at once, then the frame's own.
  EXPECT_FLOAT_EQ(77 - 2 * vm::Time::deltaTime(), game::cTimer::timeLeft);
  EXPECT_NEAR(10.05f, vm::Time::time() - pressedAt, 0.11f);
  EXPECT_EQ(1u, app::judgements(p.engine.events()).size());  // one verdict per press
}

TEST(Boarding, ClosingEarlyFreezesEveryoneAndFailsTheBoarding) {
  Platform p;
  MainGamePlay::startWalk = true;
  MainGamePlay::isAnimOutsideSt = true;
  game::BabyFunny::babyLerp = true;
  const char* groups[] = {"InP", "OutP", "BabyP"};
  Vec3 before[3];
  for (int i = 0; i < 3; ++i) before[i] = p.at(groups[i]);
  p.doorsOpen();
  p.run(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(before[i], p.at(groups[i])) << groups[i] << " on its way";
    before[i] = p.at(groups[i]);
  }

  p.flow->doorCloseBtn1();
  p.run(4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(before[i], p.at(groups[i])) << groups[i];
  EXPECT_GT(p.at("STP").z, 1.0f);  // the platform walkers are not the doors' business
  EXPECT_EQ(-100, ScoreManager::score);
  EXPECT_EQ(-100, ScoreManager::scoreLerp);
  EXPECT_EQ("Lost", ScoreManager::gl);
  EXPECT_EQ("Passenger Not Boarded", ScoreManager::sr);
  for (vm::Text* label : {p.flow->scorereason, p.flow->xp, p.flow->xpcnt, p.flow->_gl})
    EXPECT_EQ(vm::Color::red(), label->color);
  EXPECT_FLOAT_EQ(0, game::GameManagerAD::tLerp);
}

struct VerdictCase {
  bool boarded;   // the group reached the line before the press
  bool childOut;  // the child was away from its companion at the press
  bool last;      // the last station of the line
  int score;
  const char* gl;
  const char* sr;
};

TEST(Boarding, TheVerdictFollowsLineChildAndLastStation) {
  const VerdictCase cases[] = {
      {true, false, false, 100, "Gained", "Passenger Boarded"},
      {true, false, true, 100, "Gained", "Passenger Deboarded"},
      {false, false, false, -100, "Lost", "Passenger Not Boarded"},
      {false, false, true, -100, "Lost", "Passenger Not Deboarded"},
      {false, true, false, -100, "Lost", "Baby Not Boarded"},
      {true, true, false, -100, "Lost", "Baby Not Boarded"},  // even with every adult in
      {true, true, true, -100, "Lost", "Baby Not Boarded"},
  };
  for (const VerdictCase& c : cases) {
    Platform p;
    p.doorsOpen();
    TriggerCol::isYellowCol = c.boarded;
    game::BabyFunny::isBabyOut = c.childOut;
    game::AnimationEventTrigger::isTurnComplete = c.childOut;
    MainGamePlay::islastpas = c.last;
    p.flow->doorCloseBtn1();
    p.run(3.1f);
    const std::string what = c.sr + std::string(c.last ? " (last)" : "");
    EXPECT_EQ(c.score, ScoreManager::score) << what;
    EXPECT_EQ(c.gl, ScoreManager::gl) << what;
    EXPECT_EQ(c.sr, ScoreManager::sr) << what;
    EXPECT_EQ(c.score > 0 ? vm::Color::green() : vm::Color::red(), p.flow->xp->color) << what;
    EXPECT_EQ(!c.last, p.obj("EndPointSVR").activeSelf()) << what;
    EXPECT_EQ(!c.last, p.obj("Exploded").activeSelf()) << what;
    if (c.childOut) {
      // The run to or from the toy is called off and the child's animation stops.
      EXPECT_FALSE(game::AnimationEventTrigger::isTurnComplete) << what;
      EXPECT_FALSE(passengerMovement::isBabyBoarded) << what;
      EXPECT_FALSE(p.obj("Baby").getComponent<vm::Animator>()->enabled) << what;
    }
  }
}

TEST(Boarding, TheVerdictTakesTheLineAsItIsThreeSecondsAfterThePress) {
  Platform p;
  p.doorsOpen();
  p.flow->doorCloseBtn1();
  p.run(1);
  TriggerCol::isYellowCol = true;  // a late crossing still counts until the verdict
  p.run(2.1f);
  EXPECT_EQ("Passenger Boarded", ScoreManager::sr);
}

TEST(Boarding, FreeModeKeepsTheLegTimerStopped) {
  Platform p;
  game::LoadingScreen::isFreeMode = true;
  p.doorsOpen();
  p.flow->doorCloseBtn1();
  p.run(11);
  EXPECT_TRUE(p.timer->stop);
}

struct RateCase {
  bool under;
  const char* group;
  const char* target;
  float rate;     // of the remaining way, per second
  int steps = 1;  // approach steps a frame: below ground the child's step moves the boarders too
  bool child = true;  // the child walks with the boarders
};

TEST(Boarding, EachGroupApproachesItsTargetAtItsRate) {
  const RateCase cases[] = {
      {false, "OutP", "OutPTarget", 0.15f},
      {false, "InP", "InPTarget", 0.15f},
      {false, "STP", "STPTarget", 0.11f},
      {false, "BabyP", "PassengerxBaby", 0.15f},
      {true, "OutP", "OutPasPosUnder", 0.1f},
      {true, "UStationPassenger", "USTPTarget", 0.07f},
      {true, "InPassUnder", "UnderPassengerx", 0.15f, 1, false},
      {true, "InPassUnder", "UnderPassengerx", 0.15f, 2},
  };
  for (const RateCase& c : cases) {
    Platform p;
    MainGamePlay::isUnderground = c.under;
    MainGamePlay::startWalk = true;
    (c.under ? MainGamePlay::isAnimUnderSt : MainGamePlay::isAnimOutsideSt) = true;
    game::BabyFunny::babyLerp = c.child;
    p.doorsOpen();
    const Vec3 from = p.at(c.group);
    const Vec3 to = p.at(c.target);
    p.step();
    const float covered = glm::length(p.at(c.group) - from) / glm::length(to - from);
    const float expected = 1 - std::pow(1 - c.rate * Platform::kFrame, c.steps);
    EXPECT_NEAR(expected, covered, 1e-5f)
        << c.group << (c.under ? " under" : "") << ", steps " << c.steps;
  }
}

TEST(Boarding, WhoWalksWhen) {
  Platform p;
  const Vec3 start[] = {p.at("InP"), p.at("OutP"), p.at("STP"), p.at("BabyP")};
  auto moved = [&](int i, const char* name) { return p.at(name) != start[i]; };

  // Standing at the marker with the doors shut: only the platform group, and only once the
  // stop marker lets it walk.
  MainGamePlay::isAnimOutsideSt = true;
  p.run(0.5f);
  EXPECT_FALSE(moved(2, "STP"));
  MainGamePlay::startWalk = true;
  p.run(0.5f);
  EXPECT_TRUE(moved(2, "STP"));
  EXPECT_FALSE(moved(0, "InP"));
  EXPECT_FALSE(moved(1, "OutP"));

  // Doors open: boarding and alighting; the child only while it walks with the boarders and
  // has not left them for the toy.
  p.doorsOpen();
  game::BabyFunny::isfunny = true;
  game::BabyFunny::babyLerp = true;
  p.run(0.5f);
  EXPECT_TRUE(moved(0, "InP"));
  EXPECT_TRUE(moved(1, "OutP"));
  EXPECT_FALSE(moved(3, "BabyP"));
  game::BabyFunny::isfunny = false;
  p.run(0.5f);
  EXPECT_TRUE(moved(3, "BabyP"));

  // Once the group is in, the child walks no further either.
  const Vec3 child = p.at("BabyP");
  TriggerCol::isYellowCol = true;
  p.run(0.5f);
  EXPECT_EQ(child, p.at("BabyP"));
}

// The door-close countdown display.
class Countdown : public ::testing::Test {
 protected:
  void SetUp() override {
    vmtest::resetGameStatics();
    vm::World& w = engine.world();
    w.beginBuild();
    timer = &w.create("DoorCloseTimer").addComponent<game::DoorCloseTimer>();
    timer->cdTimerText = &w.create("CountdownText").addComponent<vm::Text>();
    game::DoorCloseTimer::cdtimeLeft = 99;  // left over from the last scene
    w.activate();
    engine.step(kFrame);  // the frame time startTimer's first step counts
  }
  void TearDown() override { vmtest::resetGameStatics(); }
  const std::string& text() const { return timer->cdTimerText->text; }

  static constexpr float kFrame = 0.05f;
  vm::Engine engine;
  game::DoorCloseTimer* timer = nullptr;
};

TEST_F(Countdown, ShowsMinutesAndTwoDigitSecondsNeverSixty) {
  EXPECT_FLOAT_EQ(5, game::DoorCloseTimer::cdtimeLeft);
  EXPECT_TRUE(timer->stop);
  struct Shown {
    float from;
    const char* text;
  };
  const Shown cases[] = {
      {65.05f, "1:05"}, {60.05f, "1:00"}, {60.0f, "0:59"}, {59.55f, "0:59"},
      {10.6f, "0:11"},  {119.9f, "1:59"}, {5.05f, "0:05"},
  };
  for (const Shown& c : cases) {
    timer->startTimer(c.from);
    EXPECT_FALSE(timer->stop);
    EXPECT_EQ(c.text, text()) << c.from;
  }
}

TEST_F(Countdown, CountsDownFiveTimesASecondAndStopsOnTheLastValue) {
  timer->startTimer(2.05f);
  EXPECT_EQ("0:02", text());
  for (int k = 0; k < 20; ++k) engine.step(kFrame);  // one second
  EXPECT_NEAR(1.0f, game::DoorCloseTimer::cdtimeLeft, 1e-4f);
  EXPECT_EQ("0:01", text());

  while (!timer->stop && vm::Time::time() < 10) engine.step(kFrame);
  ASSERT_TRUE(timer->stop);
  EXPECT_FLOAT_EQ(0, timer->minutes);
  EXPECT_FLOAT_EQ(0, timer->seconds);
  EXPECT_EQ("0:00", text());
  for (int k = 0; k < 20; ++k) engine.step(kFrame);
  EXPECT_EQ("0:00", text());  // halted: no further steps, no negative time shown
  EXPECT_GT(game::DoorCloseTimer::cdtimeLeft, -kFrame * 1.5f);
}

// A stop with none of its people, targets, buttons or labels in the scene: every step that
// needs one does nothing, the partners looked up by name are noted missing, and the close
// press is still judged.
TEST(Boarding, WithNothingInTheSceneTheCloseIsStillJudgedAndTheLookupsNoted) {
  vmtest::resetGameStatics();
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  auto& flow = w.create("Passengers").addComponent<passengerMovement>();
  w.activate();
  engine.step(Platform::kFrame);
  game::DoorOpen::isDoorOpen = true;
  MainGamePlay::startWalk = MainGamePlay::isAnimOutsideSt = true;
  game::BabyFunny::babyLerp = true;
  MainGamePlay::islastpas = true;
  engine.step(Platform::kFrame);
  flow.doorCloseBtn1();
  for (int k = 0; k < 80; ++k) engine.step(Platform::kFrame);  // 4 s
  EXPECT_EQ("Passenger Not Deboarded", ScoreManager::sr);
  EXPECT_EQ(-100, ScoreManager::score);
  const auto& missing = engine.missing().names();
  for (const char* name :
       {"TrainCamera", "UnderPassengerx", "InPassUnder", "OutPasPosUnder", "PassengerxBaby"})
    EXPECT_NE(missing.end(), std::find(missing.begin(), missing.end(), name)) << name;
  vmtest::resetGameStatics();
}

// A new scene's stop starts with nobody frozen or departing and the child counted in, whatever
// the last scene's stop left.
TEST(Boarding, CreationClearsWhatTheLastSceneLeft) {
  vmtest::resetGameStatics();
  passengerMovement::isPassMov = passengerMovement::gotoNextSt = passengerMovement::stopPass = true;
  passengerMovement::isBabyBoarded = false;
  vm::Engine engine;
  vm::World& w = engine.world();
  w.beginBuild();
  w.create("Passengers").addComponent<passengerMovement>();
  w.activate();
  EXPECT_FALSE(passengerMovement::isPassMov);
  EXPECT_FALSE(passengerMovement::gotoNextSt);
  EXPECT_FALSE(passengerMovement::stopPass);
  EXPECT_TRUE(passengerMovement::isBabyBoarded);
  vmtest::resetGameStatics();
}

}  // namespace
