/*
 * Takes the train through the ways a run can fail on the track: a missed switch point, the dead
 * end behind it, the crash check and the work zone. At a switch point with the lever at rest
 * isNotTrackChanged goes up, the train leaves the spline and slides to the danger target, and the
 * volume there derails it. The lever cases drive that whole path frame by frame, while the other
 * tests mostly hand a volume straight to onTriggerEnter. FailureParts is declared before the scene
 * because building the scene fills in its pointers through a reference.
 */
#include <gtest/gtest.h>

#include "TrackFailureFixture.h"
#include "engine/Engine.h"
#include "game/route/RunOutcome.h"

namespace {

using game::MainGamePlay;
using namespace routefixture;

vm::Vec3 at(vm::GameObject* o) {
  return o->transform().position();
}

// Passing the switch point with the lever held at each value.
struct LeverCase {
  float lever;  // 0.5: not touched
  bool derails;
};

class SwitchPoint : public ::testing::TestWithParam<LeverCase> {};

TEST_P(SwitchPoint, HeldAtEitherEndTheTrainStaysOnTheTrackAtRestItDerails) {
  FailureParts p;
  RouteScene s(withFailureParts(p));
  s.dragThrottle(0.8f);
  // The pointer is pressed and not released, so the lever is still held when the train reaches the
  // point many frames later.
  if (GetParam().lever != 0.5f) holdLever(s, GetParam().lever);
  // On the track until past the point, or off it until the dead end.
  for (int i = 0;
       i < 2000 && !MainGamePlay::Explode && (!s.interp->enabled || s.z() < kSwitchZ + 40); ++i)
    s.step();

  if (!GetParam().derails) {
    EXPECT_FALSE(MainGamePlay::isNotTrackChanged);
    EXPECT_FALSE(MainGamePlay::Explode);
    // The loop ends at z 240 for a train still on the track, so 230 is passed with room to spare.
    // A train that stalled until the 2000 steps ran out fails here.
    EXPECT_GT(s.z(), kSwitchZ + 30) << "the train went on along the track";
    // The dead end lies at x 40, so even the start of a slide would show as a sideways shift.
    EXPECT_NEAR(0, s.rig->transform().position().x, 1e-3);
    return;
  }
  ASSERT_TRUE(MainGamePlay::Explode) << "never reached the dead end; at " << s.z();
  // The allowance of 6 is needed because the train meets the target's volume, 8 wide and 2 deep,
  // before it reaches the centre.
  EXPECT_LT(vm::math::distance(at(s.rig), kDeadEnd), 6) << "slid to the target";
  EXPECT_FALSE(s.interp->enabled);
  EXPECT_FALSE(s.rig->getComponent<game::SplineController>()->enabled);
  EXPECT_FLOAT_EQ(0, vm::Time::timeScale());
  EXPECT_EQ("You Failed to change the Track!!!", p.expText->text);
  EXPECT_TRUE(p.breakglass->activeSelf());
  EXPECT_TRUE(s.failurePanel->activeSelf());
  EXPECT_FALSE(MainGamePlay::isNotTrackChanged);
  EXPECT_EQ(0, MainGamePlay::rewardCounter) << "a derailment is no failure to resume from";
  EXPECT_FALSE(s.throttle->interactable);
  EXPECT_FALSE(RouteScene::clicks(s.stopButton));
  EXPECT_TRUE(s.timer->stop);
  EXPECT_NE(std::string::npos, analyticsFile(s).find("Game Level Failed"));
  // Stops the test if the count is wrong, because the next line indexes the first entry.
  ASSERT_EQ(1u, game::runOutcomes(s.engine.events()).size());
  EXPECT_EQ(game::RunResult::Derailed, game::runOutcomes(s.engine.events())[0].kind);

  // The game stands still: nothing moves, and the interstitial's half second never ends.
  const vm::Vec3 stood = at(s.rig);
  s.run(5);
  EXPECT_EQ(stood, at(s.rig));
}

// The limit on the low side lies between 0.2, which still counts as held, and 0.25, which derails
// like the untouched lever.
INSTANTIATE_TEST_SUITE_P(Lever, SwitchPoint,
                         ::testing::Values(LeverCase{0.2f, false}, LeverCase{0.8f, false},
                                           LeverCase{0.0f, false}, LeverCase{1.0f, false},
                                           LeverCase{0.5f, true}, LeverCase{0.25f, true}));

// Missing the point only raises the flag. The slide needs speed, and with the throttle untouched
// 30 seconds of running leave the train exactly where it was.
TEST(SwitchPoint, MissedAtAStandstillTheTrainNeverReachesTheDeadEnd) {
  FailureParts p;
  RouteScene s(withFailureParts(p));
  const vm::Vec3 from = at(s.rig);
  s.route->onTriggerEnter(*p.switchPoint);
  EXPECT_TRUE(MainGamePlay::isNotTrackChanged);
  s.run(30);
  EXPECT_EQ(from, at(s.rig));
  EXPECT_FALSE(MainGamePlay::Explode);
}

// The reset volume carries no tag, so it is its name that selects the pose. The heading of
// -57.09613 degrees is read back as 302.90387, hence the subtraction from 360.
TEST(SwitchPoint, AResetPutsTheDangerTargetOnItsPoseAndHeading) {
  FailureParts p;
  RouteScene s(withFailureParts(p));
  s.route->onTriggerEnter(*p.reset);
  EXPECT_EQ(kSecondPose, at(p.danger));
  EXPECT_NEAR(360 - 57.09613f, p.danger->transform().eulerAngles().y, 1e-3);
  EXPECT_FALSE(MainGamePlay::isNotTrackChanged) << "a reset is no switch point";
}

TEST(Derailment, TheSceneFlagChoosesTheExplanationForEitherVolumeAndTheLeverPromptGoes) {
  // All four pairings run, since the explanation must follow the scene's flag even when the volume
  // belongs to the other kind of failure.
  for (bool iswip : {false, true})
    for (bool workSite : {false, true}) {
      FailureParts p;
      RouteScene s(withFailureParts(p, iswip));
      s.route->onTriggerEnter(workSite ? *p.workSite : *s.any("TrackEndDanger1"));
      EXPECT_EQ(iswip ? "Train Derailed, Max Speed Should be  15 KMPH"
                      : "You Failed to change the Track!!!",
                p.expText->text)
          << iswip << workSite;
      EXPECT_FALSE(p.switchPrompt->activeSelf()) << "the lever prompt goes with the run";
    }
}

// The readout rounds half to even: 4.5 reads 4, 5.5 reads 6.
struct CrashCase {
  // A hundredth of the speed before rounding: 0.055 gives 5.5, which reads 6 and crashes, while
  // 0.045 gives 4.5, which reads 4 and passes. At 0.05 the readout is exactly 5, which is not
  // above the limit.
  float tLerp;
  bool crashes;
};

class CrashCheck : public ::testing::TestWithParam<CrashCase> {};

// Below the limit the volume must leave no trace, so every check covers both outcomes, including
// the failure counter staying at 0.
TEST_P(CrashCheck, AboveFiveKilometresAnHourTheTrainCrashes) {
  FailureParts p;
  RouteScene s(withFailureParts(p));
  game::GameManagerAD::tLerp = GetParam().tLerp;
  s.route->onTriggerEnter(*p.crash);
  EXPECT_EQ(GetParam().crashes, MainGamePlay::Explode);
  EXPECT_EQ(GetParam().crashes ? 1 : 0, MainGamePlay::rewardCounter);
  EXPECT_EQ(GetParam().crashes, MainGamePlay::explodedReward);
  EXPECT_EQ(GetParam().crashes, game::SplineInterpolator::isLerpZero);
  EXPECT_EQ(GetParam().crashes, s.failurePanel->activeSelf()) << "no video is ready";
}

INSTANTIATE_TEST_SUITE_P(Readout, CrashCheck,
                         ::testing::Values(CrashCase{0.05f, false}, CrashCase{0.045f, false},
                                           CrashCase{0.055f, true}, CrashCase{0.06f, true},
                                           CrashCase{0.8f, true}));

TEST(CrashCheck, TheCameraTakesTheCrashPoseOfItsSection) {
  for (bool under : {false, true}) {
    FailureParts p;
    RouteScene s(withFailureParts(p));
    MainGamePlay::isUnderground = under;
    game::GameManagerAD::tLerp = 0.3f;
    s.route->onTriggerEnter(*p.crash);
    const vm::Vec3 want = under ? vm::Vec3{-5, -5, -5} : vm::Vec3{5, 5, 5};
    EXPECT_NEAR(0, vm::math::distance(want, at(s.camera)), 1e-4) << under;
    const vm::Vec3 e = s.camera->transform().localEulerAngles();
    EXPECT_NEAR(under ? 0 : 21, e.x, 1e-3);
    EXPECT_NEAR(under ? 307 : 180, e.y, 1e-3);
    EXPECT_FALSE(s.freeLook->enabled);
    EXPECT_FALSE(s.any("StationPassegger")->activeSelf());
    // The boards are blanked with a single space, not with an empty text.
    EXPECT_EQ(" ", RouteScene::board(s.any("StationNameFront")));
    EXPECT_FLOAT_EQ(1, vm::Time::timeScale()) << "the scene runs on behind the panel";
  }
}

TEST(CrashCheck, TheFourthFailureOfARunSaysGameOver) {
  FailureParts p;
  RouteScene s(withFailureParts(p));
  // One short of the limit, so this crash raises the counter to 4 and ends the run without
  // offering the rescue.
  MainGamePlay::rewardCounter = 3;  // a crash, a burn and a time-up already
  game::GameManagerAD::tLerp = 0.3f;
  s.route->onTriggerEnter(*p.crash);
  EXPECT_EQ(4, MainGamePlay::rewardCounter);
  EXPECT_EQ("Game Over!!!, Retry", p.rewardTxt->text);
  EXPECT_TRUE(s.failurePanel->activeSelf());
  EXPECT_FALSE(p.saveMe->activeSelf());
}

// The volumes are entered in the order of a real pass, and each stage relies on the one before:
// the view starts the slow motion, closing the hint restores the speed, both cut scenes follow,
// and the reset clears what they raised.
TEST(WorkZone, SlowMotionUntilTheHintIsClosedThenTheCutSceneAndTheReset) {
  FailureParts p;
  RouteScene s(withFailureParts(p));
  auto* cutScene = p.train2->getComponent<vm::Animator>();
  s.route->onTriggerEnter(*p.workView);
  EXPECT_FLOAT_EQ(0.2f, vm::Time::timeScale());
  EXPECT_TRUE(p.hint->activeSelf());
  EXPECT_TRUE(p.train2->activeSelf());
  EXPECT_TRUE(s.route->iswip2);
  // The camera button is checked after a frame has run with iswip2 raised.
  s.step();
  EXPECT_FALSE(s.cameraButton->interactable) << "the work-zone view holds the camera";
  s.route->CTHands();
  EXPECT_FLOAT_EQ(1, vm::Time::timeScale());
  EXPECT_FALSE(p.hint->activeSelf());

  s.route->onTriggerEnter(*p.cutRight);
  // The fixture's controller has one state and no transitions, so nothing uses up a trigger and it
  // can still be read here.
  EXPECT_TRUE(cutScene->isTriggerSet("MoveRight"));
  EXPECT_TRUE(MainGamePlay::isPasAnim);
  // Lowered by hand so that the value of 1 below proves the second cut scene lifts the throttle's
  // cap.
  s.throttle->maxValue = 0.3f;
  s.route->onTriggerEnter(*p.cutLeft);
  EXPECT_TRUE(cutScene->isTriggerSet("MoveLeft"));
  EXPECT_FLOAT_EQ(1, s.throttle->maxValue);

  // The lever disarms the site while held; the reset re-arms it and puts the view back.
  holdLever(s, 1);
  // holdLever runs a frame after moving the handle, so the volume has already been switched off by
  // this check.
  EXPECT_FALSE(RouteScene::volumeOn(p.workSite));
  s.route->onTriggerEnter(*p.workReset);
  EXPECT_TRUE(RouteScene::volumeOn(p.workSite));
  EXPECT_FALSE(s.route->iswip2);
  EXPECT_FALSE(MainGamePlay::isPasAnim);
  EXPECT_FALSE(p.train2->activeSelf());
  EXPECT_TRUE(s.cameraButton->interactable);
  // The sign was created at the origin, so this pose can only come from the reset moving it to its
  // place by the track.
  EXPECT_EQ((vm::Vec3{7, 0, 7}), at(s.route->WIP));
}

}  // namespace
