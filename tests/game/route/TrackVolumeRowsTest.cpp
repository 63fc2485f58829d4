// Every track volume the route controller knows by name, row by row: each switch point sends
// the train off the track toward its own danger target, each reset puts the target on its pose
// and heading, each work-zone reset puts the view back (three of them re-arm the work site),
// the signal volumes turn their lamps red; and what a crash or a derailment leaves on screen.
#include <gtest/gtest.h>

#include <string>

#include "TrackFailureFixture.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "game/services/VexaAdvertisement.h"

namespace {

using game::MainGamePlay;
using namespace routefixture;

const vm::Vec3 kSecondDeadEnd{-40, 0, 280};
// Entry i is where the pose named by entry i of kPoseNames stands, so the two arrays must keep the
// same order and length. ResetRow::pose indexes this one directly.
const vm::Vec3 kPoses[] = {kSecondPose, {-70, 0, 1900}, {-80, 0, 2000}, {-90, 0, 2100}};
const char* const kPoseNames[] = {"TrackEndDangerPos", "TrackEndDangerPos2", "TrackEndDangerPos3",
                                  "TrackEndDangerPos4"};

// What the failure fixture lacks for the whole tables: the second danger target, the other
// three poses, the normal camera pose, the cut-scene crowd (four figures, three of them
// switched), the trackside lamps, the failure panel's two buttons and the ad front.
struct MoreParts {
  // These pointers stay null until the beforeCreation hook of withAllParts runs. The objects
  // belong to the scene's world, so they are valid only while that scene lives.
  vm::GameObject* secondTarget = nullptr;
  vm::GameObject* normalView = nullptr;
  vm::GameObject* crowd = nullptr;
  vm::GameObject* redSig = nullptr;
  vm::GameObject* greenSig = nullptr;
  vm::GameObject* redSigU = nullptr;
  vm::GameObject* greenSigU = nullptr;
  vm::GameObject* rewardBtn = nullptr;
  vm::GameObject* interstitialBtn = nullptr;
};

// Adds its own hook on top of the failure fixture's. The old hook is copied into the lambda
// because the same field is being overwritten, and it runs first so that its parts exist before
// these. The lambda holds m by reference, so m must still be alive when the scene is built.
RouteScene::Options withAllParts(FailureParts& p, MoreParts& m) {
  RouteScene::Options o = withFailureParts(p);
  o.beforeCreation = [&m, failure = o.beforeCreation](RouteScene& s) {
    failure(s);
    vm::World& w = s.engine.world();
    m.secondTarget = &pose(w, "TrackEndDangerL1", kSecondDeadEnd);
    // Starts at 1 because the first pose, TrackEndDangerPos, is not made here; making it again
    // would leave two objects of one name.
    for (int i = 1; i < 4; ++i) pose(w, kPoseNames[i], kPoses[i]);
    m.normalView = &pose(w, "NormalView", {1, 2.5f, 3});
    m.normalView->transform().setRotation(vm::math::euler(5, 15, 0));
    m.crowd = &w.create("OutPassCrowd");
    // The crowd gets one figure more than the cut-scene switches, so that the reset test can tell
    // "the first three" from "every child".
    for (int i = 0; i < 4; ++i)
      w.create("Figure" + std::to_string(i), &m.crowd->transform()).addComponent<vm::Animator>();
    m.redSig = &w.create("redSig");
    m.greenSig = &w.create("greenSig");
    m.redSigU = &w.create("redSigU");
    m.greenSigU = &w.create("greenSigU");
    m.rewardBtn = &w.create("RewardButton");
    m.interstitialBtn = &w.create("InterstitialButton");
    w.create("VexaAdvertisement").addComponent<game::VexaAdvertisement>();
    // The pose of the work sign is turned by 40 degrees so that a re-arming reset has a heading to
    // copy. With no turn, a sign that only took the position could pass.
    w.find("WIPSIGNTRACK_POS")->transform().setRotation(vm::math::euler(0, 40, 0));

    MainGamePlay& r = *s.route;
    r.orignalCamPos = &m.normalView->transform();
    r.outpass = m.crowd;
    r.redSig = m.redSig;
    r.greenSig = m.greenSig;
    r.redSigU = m.redSigU;
    r.greenSigU = m.greenSigU;
    r.rewardBtnEx = m.rewardBtn;
    r.intrestlBtnEx = m.interstitialBtn;
  };
  return o;
}

// The route scene with every part above, built before it wakes.
struct FullScene {
  // The order of these members matters. Members are initialised as declared, and building s fills
  // p and m through references, so both must come before it. They are also destroyed after it.
  FailureParts p;
  MoreParts m;
  RouteScene s{withAllParts(p, m)};
};

// Makes a fresh object that carries the volume's name and a collider. The tests hand it straight
// to onTriggerEnter, so it needs no place on the track and no physics contact.
vm::GameObject& named(RouteScene& s, const char* name) {
  vm::GameObject& v = s.engine.world().create(name);
  v.addComponent<vm::BoxCollider>();
  return v;
}

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so the limit lets headings pass that differ by
// up to about half a degree. Both arguments must be unit quaternions.
bool sameHeading(vm::Quat a, vm::Quat b) {
  return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

struct SwitchRow {
  const char* name;
  bool secondTarget;  // the first target's switch raises its own flag and slides to the other
};

// Each row gets its own scene, because a switch point turns the interpolator off and raises a
// static flag, which would make the next row pass without doing anything.
TEST(SwitchPointRows, EachSendsTheTrainOffTheTrackTowardItsTarget) {
  const SwitchRow rows[] = {
      {"AAAAAA (2) trackChange", true},
      {"BBBBB (0) TrackChange", false},
      {"BBBBBBB (2) TrackChange2", false},
      {"BBBBBBBBBB (3) TrackChange3", false},
      {"BBBBBBBBBBBB (9) TrackChange4", false},
      {"BBBBBBBBBBBBBBB (3) TrackChange5", false},
      {"DDDDDDDDDDD (4) TrackChange1", false},
      {"DDDDDDDDDDDDDDD (6) TrackChange2", false},
      {"DDDDDDDDDDDDDDDDDDD (3) TrackChange3", false},
      {"DDDDDDDDDDDDDDDDDDDD (6) TrackChange4", false},
      {"DDDDDDDDDDDDDDDDDDDDDD (9) TrackChange5", false},
      {"BBBBBBBBBBBBBB (2) changetrackL3", false},
      {"BBBBBBBBBBBBBBBB (0) changetrack2L3", false},
      {"BBBBBBBBBBBBBBBBBBBB (0) trackchange3L3", false},
      {"DDDDDDDDDDDDDDD (2) TrackChange1L4", false},
      {"DDDDDDDDDDDDDDDD (7) TrackChange2L4", false},
      {"EEE (5) TrackChange3L4", false},
      {"EEEEE (2) TrackChange4L4", false},
      {"EEEEEEEEE (3) TrackChange5L4", false},
  };
  for (const SwitchRow& row : rows) {
    SCOPED_TRACE(row.name);
    FullScene full;
    auto& [p, m, s] = full;
    // A turn of 3 degrees is well above what sameHeading forgives, so a slide that reset the rig's
    // rotation or turned it toward the target would be caught.
    s.rig->transform().setRotation(vm::math::euler(0, 3, 0));
    const vm::Vec3 from = s.rig->transform().position();
    const vm::Quat heading = s.rig->transform().rotation();

    s.route->onTriggerEnter(named(s, row.name));
    // The two flags exclude each other: the first row must raise only isNotTrackChangedNew, the
    // others only isNotTrackChanged. Checking both in each row catches a switch that raises the
    // wrong one or both.
    EXPECT_EQ(!row.secondTarget, MainGamePlay::isNotTrackChanged);
    EXPECT_EQ(row.secondTarget, MainGamePlay::isNotTrackChangedNew);
    EXPECT_FALSE(s.interp->enabled);

    // Off the track the speed stays; each frame covers tLerp x frame time of what is left.
    game::GameManagerAD::tLerp = 0.5f;
    s.step(20);
    const vm::Vec3 target = row.secondTarget ? kSecondDeadEnd : kDeadEnd;
    // A slide that covers a fixed share of the remaining way leaves (1 - share) to the power of
    // the frame count. With a frame of 0.1 s, for instance, the share would be 0.05, and 20 frames
    // would leave 0.95^20, about 36% of the way. The expected point is measured back from the
    // target by that part.
    const float left = std::pow(1 - 0.5f * RouteScene::kFrame, 20.0f);
    EXPECT_NEAR(0,
                vm::math::distance(target + (from - target) * left, s.rig->transform().position()),
                0.05f);
    EXPECT_TRUE(sameHeading(heading, s.rig->transform().rotation())) << "the rig keeps its heading";
  }
}

struct ResetRow {
  const char* name;
  int pose;  // 0 ... 3: TrackEndDangerPos ... TrackEndDangerPos4
  // In degrees, and not kept within one turn: 379.2016 is the same heading as 19.2016, and
  // -57.09613 the same as 302.90387. That is why the check compares rotations and not angles.
  float yAngle;
};

// One scene serves all rows, since a reset overwrites both position and rotation of the target. No
// two neighbouring rows share a pose, so from the second row on a volume that did nothing would
// leave the target in the wrong place. Keep that when adding rows.
TEST(DangerResetRows, EachPutsTheTargetOnItsPoseAndHeading) {
  const ResetRow rows[] = {
      {"BBBBB (8) TrackEndDangerReset2", 0, -57.09613f},
      {"BBBBBBBB (0) TrackEndDangerReset3", 1, -103.8917f},
      {"BBBBBBBBBB (6) TrackEndDangerReset4", 2, -159.7796f},
      {"BBBBBBBBBBBBB (2) TrackEndDangerReset5", 3, 180},
      {"DDDDDDDDDDD (9) TrackChangeReset1", 0, 263.3551f},
      {"DDDDDDDDDDDDDDDD (1) TrackChangeReset2", 1, 14.38972f},
      {"DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3", 2, 66.57828f},
      {"DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4", 3, 356.6855f},
      {"BBBBBBBBBBBBBB (5) TrackChangeReset1L3", 0, 54.0383f},
      {"BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3", 1, 352.9619f},
      {"BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3", 2, 379.2016f},
      {"DDDDDDDDDDDDDDD (5) ResetTC1", 0, 121.3831f},
      {"DDDDDDDDDDDDDDDDD (0) ResetTC2", 1, 185.8691f},
      {"EEE (8) ResetTC3", 2, -112.594f},
      {"EEEEE (4) ResetTC4", 3, 170.2933f},
  };
  FullScene full;
  auto& [p, m, s] = full;
  for (const ResetRow& row : rows) {
    SCOPED_TRACE(row.name);
    p.danger->transform().setRotation(vm::math::euler(10, 20, 30));  // tilted: only Y is kept
    s.route->onTriggerEnter(named(s, row.name));
    EXPECT_EQ(kPoses[row.pose], p.danger->transform().position());
    // The expected rotation has no pitch and no roll, so the 10 and 30 degrees set above must be
    // gone and the old heading of 20 replaced by the row's angle.
    EXPECT_TRUE(sameHeading(vm::math::euler(0, row.yAngle, 0), p.danger->transform().rotation()));
    EXPECT_FALSE(MainGamePlay::isNotTrackChanged);
    EXPECT_TRUE(s.interp->enabled) << "a reset is no switch point";
  }
}

struct WorkResetRow {
  const char* name;
  // Whether the volume also turns the work site on again and puts the sign on its pose. With
  // false, both must stay as they were.
  bool rearms;
};

TEST(WorkZoneResetRows, EachPutsTheViewBackAndThreeReArmTheWorkSite) {
  const WorkResetRow rows[] = {
      {"AAAAAA (9) Limit15End", true},
      {"CCCCCCCCCC (5) Limit60E", true},
      {"CCC (6) L4", true},
      {"AAAAAAAAAA (9) ResetWIP", false},
      {"CCCCCCCCCCCCCC (6)", false},
      {"AAAAAAA (9) L3", false},
      {"CCCCCCCCCC (7) 60end L4", false},
  };
  for (const WorkResetRow& row : rows) {
    SCOPED_TRACE(row.name);
    FullScene full;
    auto& [p, m, s] = full;
    // Into the view and the cut-scene, the site disarmed by the lever, the second train moving.
    s.route->onTriggerEnter(*p.workView);
    s.route->CTHands();
    s.route->onTriggerEnter(*p.cutRight);
    holdLever(s, 1);
    // These checks prove the starting state. If the site were still on here, a re-arming row would
    // pass without doing anything, and the same goes for the crowd and the camera button below.
    ASSERT_FALSE(RouteScene::volumeOn(p.workSite));
    ASSERT_FALSE(m.crowd->activeSelf());
    ASSERT_FALSE(s.cameraButton->interactable);
    // Raised by hand, so that finding it down after the reset shows that the reset lowered it.
    game::SpeedLimit::isTrainCol = true;
    // A fourth figure is not the cut-scene's: off for its own reason, it stays off.
    m.crowd->transform().getChild(3)->gameObject().getComponent<vm::Animator>()->enabled = false;

    s.route->onTriggerEnter(named(s, row.name));
    EXPECT_FALSE(MainGamePlay::isPasAnim);
    EXPECT_FALSE(s.route->iswip2);
    EXPECT_FALSE(s.route->isWIP);
    EXPECT_EQ(m.normalView->transform().position(), s.camera->transform().position());
    EXPECT_TRUE(
        sameHeading(m.normalView->transform().rotation(), s.camera->transform().rotation()));
    EXPECT_TRUE(s.cameraButton->interactable);
    EXPECT_TRUE(s.any("StationModel")->activeSelf()) << "the normal train is back";
    EXPECT_FALSE(p.train2->activeSelf());
    EXPECT_TRUE(m.crowd->activeSelf());
    // Figures 0 to 2 must be animated again, while figure 3, switched off above, must still be
    // off. A reset that enabled every child of the crowd would fail on the last one.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(
          i < 3,
          m.crowd->transform().getChild(i)->gameObject().getComponent<vm::Animator>()->enabled)
          << "figure " << i;
    EXPECT_FALSE(game::SpeedLimit::isTrainCol);
    EXPECT_EQ(row.rearms, RouteScene::volumeOn(p.workSite));
    const vm::Transform& sign = s.route->WIP->transform();
    // Compared as booleans so that the check works both ways: a re-arming row must bring the sign
    // to (7, 0, 7), and any other row must leave it somewhere else.
    EXPECT_EQ(row.rearms, sign.position() == vm::Vec3(7, 0, 7));
    EXPECT_EQ(row.rearms, sameHeading(vm::math::euler(0, 40, 0), sign.rotation()));

    // The view stays put once reset, and the camera button with it.
    s.step(10);
    // The work-zone view moves the camera a little each frame, so a flag left up by the reset
    // would show as drift after these ten frames even though the position was right at first.
    EXPECT_EQ(m.normalView->transform().position(), s.camera->transform().position());
    EXPECT_TRUE(s.cameraButton->interactable);
  }
}

TEST(TracksideLamps, EachSignalVolumeTurnsItsOwnLampRedUntilTheControlsComeBack) {
  FullScene full;
  auto& [p, m, s] = full;
  // Writes the four lamps in fixed places, a letter for lit and a dash for dark. "R--g" means that
  // redSig and greenSigU are lit and the other two are out.
  auto lamps = [&] {
    return std::string(m.redSig->activeSelf() ? "R" : "-") +
           (m.greenSig->activeSelf() ? "G" : "-") + (m.redSigU->activeSelf() ? "r" : "-") +
           (m.greenSigU->activeSelf() ? "g" : "-");
  };
  // The red lamps are put out by hand, so the test starts from green only and each change to red
  // is the work of a volume.
  m.redSig->setActive(false);
  m.redSigU->setActive(false);
  ASSERT_EQ("-G-g", lamps());
  s.route->onTriggerEnter(named(s, "SignalTrigger"));
  EXPECT_EQ("R--g", lamps());
  s.route->onTriggerEnter(named(s, "SignalTriggerUnder"));
  EXPECT_EQ("R-r-", lamps());
  // One call turns both pairs back to green, whichever volumes were passed before.
  s.route->EnableController();
  EXPECT_EQ("-G-g", lamps());
}

TEST(SwitchPrompt, TheGreenLineDownVolumeShowsItAndTheCutSceneHidesIt) {
  FullScene full;
  auto& [p, m, s] = full;
  // Hidden first, so that seeing it afterwards is the volume's doing.
  p.switchPrompt->setActive(false);
  s.route->onTriggerEnter(named(s, "CC (7) STL4"));
  EXPECT_TRUE(p.switchPrompt->activeSelf());
  s.route->onTriggerEnter(*p.cutRight);
  EXPECT_FALSE(p.switchPrompt->activeSelf());
}

// The resume offer after a crash, by the failures before it and the ad state.
struct OfferRow {
  int failuresBefore;
  bool videoReady;
  bool offered;
  const char* message;  // the failure panel's line; "" where it is left alone
};

// The offer needs both a ready video and fewer than three earlier failures, while the message
// depends on the count alone. With 2 before and a video, the counter goes to 3 and the resume is
// offered; with 3 before it goes to 4 and the panel says the game is over.
TEST(CrashOffer, AResumeIsOfferedForTheFirstThreeFailuresWhileAVideoIsReady) {
  const OfferRow rows[] = {
      {0, true, true, ""},
      {2, true, true, ""},
      {3, true, false, "Game Over!!!, Retry"},
      {0, false, false, ""},
      {2, false, false, ""},
      {3, false, false, "Game Over!!!, Retry"},
      {5, true, false, "Game Over!!!, Retry"},
  };
  for (const OfferRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.failuresBefore << " before, video " << row.videoReady);
    FullScene full;
    auto& [p, m, s] = full;
    ASSERT_NE(nullptr, game::VexaAdvertisement::instance);
    // Set directly after the scene is built, so the row and not the ad service's loading decides
    // whether a video is ready.
    game::VexaAdvertisement::instance->isReady = row.videoReady;
    MainGamePlay::rewardCounter = row.failuresBefore;
    game::GameManagerAD::tLerp = 0.3f;
    s.route->onTriggerEnter(*p.crash);
    EXPECT_EQ(row.failuresBefore + 1, MainGamePlay::rewardCounter);
    EXPECT_EQ(row.offered, p.saveMe->activeSelf());
    // Exactly one of the two panels is up after a crash: the resume offer or the failure panel.
    EXPECT_EQ(!row.offered, s.failurePanel->activeSelf());
    EXPECT_EQ(row.message, p.rewardTxt->text);
    if (row.offered) {
      EXPECT_FALSE(m.rewardBtn->activeSelf());
      EXPECT_FALSE(m.interstitialBtn->activeSelf());
    }
    EXPECT_TRUE(game::SplineInterpolator::isLerpZero);
  }
}

TEST(CrashCheck, TheCrashFreezesTheControlsAndClearsThePlatform) {
  FullScene full;
  auto& [p, m, s] = full;
  // The throttle is open and the train has speed, so that the zeros checked after the crash are a
  // real stop and not the starting values.
  s.dragThrottle(0.6f);
  const long buzzes = s.engine.services().platform().vibrationCount();
  for (const char* board : {"StationNameFront", "StationNameMiddle", "StationNameBack"})
    s.any(board)->getComponent<vm::TextMesh>()->text = "Corrindel Town";
  s.overSpeed->text = "Slow down!";
  game::GameManagerAD::tLerp = 0.3f;
  s.route->onTriggerEnter(*p.crash);

  EXPECT_FALSE(s.throttle->interactable);
  EXPECT_FLOAT_EQ(0, s.throttle->value());
  EXPECT_FALSE(s.stopButton->interactable);
  EXPECT_TRUE(s.timer->stop);
  EXPECT_FALSE(s.stationPanel->activeSelf());
  // The list type is spelled out because the controls are of different classes, and a braced list
  // of mixed pointer types has no common type to deduce.
  for (vm::Component* c : std::initializer_list<vm::Component*>{
           s.stopButton, s.throttle, s.hornButton, s.lever, s.cameraButton})
    EXPECT_FALSE(RouteScene::clicks(c));
  EXPECT_FALSE(RouteScene::clicks(s.doorHolder));
  EXPECT_FALSE(RouteScene::clicks(s.pauseButton));
  for (const char* group :
       {"StationPassegger", "InPass", "OutPass", "SittingPassenger", "InPassUnder"})
    EXPECT_FALSE(s.any(group)->activeSelf()) << group;
  // A cleared board holds a single space rather than no text at all, and so does the overspeed
  // line below.
  for (const char* board : {"StationNameFront", "StationNameMiddle", "StationNameBack"})
    EXPECT_EQ(" ", RouteScene::board(s.any(board))) << board;
  EXPECT_EQ(" ", s.overSpeed->text);
  // The count only grows, so it is compared with the value taken before the crash: one more means
  // a single buzz.
  EXPECT_EQ(buzzes + 1, s.engine.services().platform().vibrationCount());
  EXPECT_TRUE(p.breakglass->activeSelf());

  // Held at 0 behind the panel while the scene runs on.
  s.step(20);
  EXPECT_EQ("0", s.speedo->text);
}

// No frame is run after the trigger, so everything checked here must be done by the time
// onTriggerEnter returns. It could not be left to game time, which stands still from then on.
TEST(Derailment, TheGameStopsOnTheCrashViewWithTheTrainSilent) {
  FullScene full;
  auto& [p, m, s] = full;
  // Started here so that its silence at the end shows it was stopped.
  s.sounds->trainAmbience->play();
  s.overSpeed->text = "Slow down!";
  const long buzzes = s.engine.services().platform().vibrationCount();
  s.route->onTriggerEnter(*s.any("TrackEndDanger1"));

  EXPECT_FLOAT_EQ(0, vm::Time::timeScale());
  EXPECT_FALSE(s.stopMarker->activeSelf()) << "the overground stop marker goes";
  EXPECT_EQ((vm::Vec3{5, 5, 5}), s.camera->transform().position());
  const vm::Vec3 e = s.camera->transform().localEulerAngles();
  // The angles are read back from a rotation, so they are compared with a small tolerance.
  EXPECT_NEAR(21, e.x, 1e-3);
  EXPECT_NEAR(180, e.y, 1e-3);
  EXPECT_NEAR(0, e.z, 1e-3);
  EXPECT_FALSE(s.freeLook->enabled);
  EXPECT_FALSE(s.stationPanel->activeSelf());
  EXPECT_FALSE(RouteScene::clicks(s.doorHolder));
  EXPECT_FALSE(RouteScene::clicks(s.pauseButton));
  EXPECT_EQ(" ", s.overSpeed->text);
  EXPECT_FALSE(s.sounds->trainAmbience->isPlaying());
  EXPECT_EQ(buzzes + 1, s.engine.services().platform().vibrationCount());
  EXPECT_TRUE(m.interstitialBtn->activeSelf()) << "the failure panel offers the interstitial";
  EXPECT_FALSE(m.rewardBtn->activeSelf()) << "and no resume";
}

// The work-zone view glides in game time: half the frame time of the way each frame, five
// times slower while the slow motion lasts.
TEST(WorkZoneView, TheCameraGlidesTowardTheWorkViewInGameTime) {
  FullScene full;
  auto& [p, m, s] = full;
  vm::GameObject& view = pose(s.engine.world(), "WorkView", {20, 10, 0});
  view.transform().setRotation(vm::math::euler(0, 90, 0));
  s.route->WIPcamPos = &view.transform();
  s.route->onTriggerEnter(*p.workView);
  // The order of the scales matters. Entering the view starts the slow motion, so 0.2 is measured
  // first; CTHands then ends it, and the second turn is measured at full speed.
  for (float scale : {0.2f, 1.0f}) {
    SCOPED_TRACE(scale);
    if (scale == 1) s.route->CTHands();
    // Read again in each turn, because the share applies to the way left from where the camera is
    // now.
    const vm::Vec3 from = s.camera->transform().position();
    s.step();
    const float f = RouteScene::kFrame * scale * 0.5f;
    EXPECT_NEAR(0,
                vm::math::distance(from + (view.transform().position() - from) * f,
                                   s.camera->transform().position()),
                1e-3f);
    EXPECT_FALSE(s.cameraButton->interactable);
  }
  s.run(30);
  // Covering a share of the rest each frame brings the camera ever closer without a last step onto
  // the view, so the check allows a small distance.
  EXPECT_LT(vm::math::distance(view.transform().position(), s.camera->transform().position()),
            0.1f);
  EXPECT_TRUE(sameHeading(view.transform().rotation(), s.camera->transform().rotation()));
}

// The lever disarms the work site only once the work-zone view has armed it, at either end
// (the ends included); springing back does not arm it again, only a re-arming reset does.
TEST(WorkSite, TheLeverDisarmsItForGoodOnceTheViewHasArmedIt) {
  struct Case {
    float lever;
    bool armedView;
    bool siteOn;
  };
  // The limits are 0.2 and 0.8, both included: 0.21 and 0.79 must leave the site on. The last two
  // cases hold the lever at an end without having entered the view, and the site stays on.
  const Case cases[] = {{0.2f, true, false}, {0.8f, true, false}, {0, true, false},
                        {0.21f, true, true}, {0.79f, true, true}, {0.5f, true, true},
                        {0.2f, false, true}, {1, false, true}};
  // A disarmed site stays off, so each case needs a scene of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lever " << c.lever << (c.armedView ? ", in view" : ""));
    FullScene full;
    auto& [p, m, s] = full;
    if (c.armedView) s.route->onTriggerEnter(*p.workView);
    s.route->CTHands();
    holdLever(s, c.lever);
    s.step();
    EXPECT_EQ(c.siteOn, RouteScene::volumeOn(p.workSite));
    // Let go where it was held, the lever returns to 0.5, which lies between the limits. That must
    // neither disarm an armed site nor turn a disarmed one on.
    s.engine.input().pointerUp(vm::ui::pointOnScrollbar(*s.lever, c.lever));
    s.step(3);
    EXPECT_FLOAT_EQ(0.5f, s.lever->value());
    EXPECT_EQ(c.siteOn, RouteScene::volumeOn(p.workSite)) << "after the lever springs back";
  }
}

}  // namespace
