// A level loaded a second time, after a run that left its flags anywhere, starts exactly like
// the first time: the scene's static reset and the route controller's creation step.
#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerSt.h"
#include "game/audio/AudioManagerTr.h"
#include "game/frontend/ButtonsFlags.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/StaticReset.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/StartCameraAnim.h"
#include "game/speed/TriggerCol.h"
#include "game/station/AnimationEventTrigger.h"
#include "game/station/BabyFunny.h"
#include "game/station/DoorCloseTimer.h"
#include "game/station/DoorOpen.h"
#include "game/station/TeddyPickup.h"
#include "game/station/passengerMovement.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"

using namespace flow_test;

namespace {

using game::StaticReset;

// Checks that flags kept in statics, which outlive a scene, cannot carry one run into the next.
// The first test plays L1, spoils each flag in the table of StaticReset, comes back to the level
// through the menus and compares two snapshots taken by this function. The next two add a
// StaticReset to a bare object, to separate its own writes from those of a level's other
// components. The last loads a level with the sound off and looks at its audio sources. Snapshots
// follow the table's order, so they are compared index by index.
std::vector<bool> flagValues() {
  std::vector<bool> v;
  for (const game::ResetFlag& f : StaticReset::flags()) v.push_back(*f.flag);
  return v;
}

TEST_F(Flow, ASecondLoadOfALevelStartsLikeTheFirstWhateverTheRunLeftBehind) {
  load("L1");
  for (const game::ResetFlag& f : StaticReset::flags())
    EXPECT_EQ(*f.flag, f.value) << f.name << " as the scene wakes";
  frames(1);
  // Taken after one frame, when the level's components may already have changed some flags, so it
  // can differ from the table's values checked above.
  const std::vector<bool> first = flagValues();

  ASSERT_TRUE(driveToFirstStop()) << "the train never stopped";
  ASSERT_TRUE(tap("PauseButton"));
  seconds(0.6f);
  // Whatever a crash or a burned licence would leave, and a muted menu.
  for (const game::ResetFlag& f : StaticReset::flags()) *f.flag = !f.value;
  // Not part of the reset's table, so it is spoiled separately; the last line of the test expects
  // 0.
  game::MainGamePlay::rewardCounter = 2;
  ASSERT_TRUE(tap("HomeButton"));
  ASSERT_EQ(scene(), 0);
  // The return goes through the selection screen and into timer mode, so the second load is
  // reached by another way than the first.
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  ASSERT_TRUE(tap("Level1Button"));
  // The level comes up some frames after the tap. The loop ends on the frame that scene 2, which
  // is L1, becomes active, so that the single frame below matches the one before the first
  // snapshot.
  for (int i = 0; i < 200 && scene() != 2; ++i) frames(1);
  ASSERT_EQ(scene(), 2);
  frames(1);
  const std::vector<bool> again = flagValues();
  // Compared with the first snapshot and not with the table, since both were taken one frame into
  // the level.
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(again[i], first[i]) << StaticReset::flags()[i].name;
  EXPECT_EQ(game::MainGamePlay::rewardCounter, 0);  // by the route controller's creation step
}

TEST_F(Flow, TheResetLeavesTheFailureCountAndSwitchesTheSoundBackOn) {
  game::MainGamePlay::rewardCounter = 2;
  game::MainMenu::isSound = false;
  // No level is loaded here, so the route controller does not run: the count stays 2, whereas the
  // level load in the test above brings it to 0.
  engine.world().create("StaticReset").addComponent<StaticReset>();
  frames(1);
  EXPECT_EQ(game::MainGamePlay::rewardCounter, 2);
  EXPECT_TRUE(game::MainMenu::isSound);
}

// Each static by its own name, apart from the reset's table: what the reset writes, and a few
// that it must leave as the last scene left them.
TEST_F(Flow, TheResetWritesEachListedStaticAndNoOther) {
  using namespace game;
  // Addresses of the statics themselves, so a table entry that points at the wrong flag leaves the
  // right one true and fails here.
  bool* const cleared[] = {
      &AnimationEventTrigger::isEventTriggered,
      &AnimationEventTrigger::isUpCompleted,
      &AnimationEventTrigger::isTurnComplete,
      &AudioManager::isPause,
      &AudioManagerSt::isPause,
      &AudioManagerTr::isPause,
      &BabyFunny::isfunny,
      &BabyFunny::isTurn,
      &BabyFunny::babyLerp,
      &BabyFunny::isfunnyStart,
      &cTimer::timeUpReward,
      &DoorOpen::isDoorClose,
      &DoorOpen::isDoorOpen,
      &GameManagerAD::isTrainStopped,
      &GameManagerAD::isStopBtnPressed,
      &GameManagerAD::isPressed,
      &MainGamePlay::isCameraStopped,
      &MainGamePlay::isPassengerStopped,
      &MainGamePlay::isPassengerMoving,
      &MainGamePlay::startWalk,
      &MainGamePlay::Explode,
      &MainGamePlay::timeup,
      &MainGamePlay::isTimeup,
      &MainGamePlay::isFalse,
      &MainGamePlay::isCurved,
      &MainGamePlay::isStraight,
      &MainGamePlay::isScored,
      &MainGamePlay::signal,
      &MainGamePlay::isUnderground,
      &MainGamePlay::istlerpZero,
      &MainGamePlay::isNotTrackChanged,
      &MainGamePlay::isNotTrackChangedNew,
      &MainGamePlay::isAnimOutside,
      &MainGamePlay::isAnimOutsideSt,
      &MainGamePlay::isAnimUnder,
      &MainGamePlay::isAnimUnderSt,
      &MainGamePlay::isUnderOutStop,
      &MainGamePlay::islastpas,
      &MainGamePlay::stpTrain,
      &MainGamePlay::stpTrain2,
      &MainGamePlay::stpTrain3,
      &MainGamePlay::explodedReward,
      &MainGamePlay::isPasAnim,
      &passengerMovement::isPassMov,
      &passengerMovement::gotoNextSt,
      &passengerMovement::stopPass,
      &passengerMovement::isPassStop,
      &passengerMovement::stopPas,
      &SpeedLimit::isLimit5,
      &SpeedLimit::isTrainCol,
      &SpeedLimit::isLicencePunched,
      &SpeedLimit::rewardPunched,
      &TeddyPickup::isPick,
      &TriggerCol::isYellowCol,
  };
  // passengerMovement and BabyFunny appear in both lists: the reset picks single flags, not whole
  // classes.
  bool* const kept[] = {
      &StartCameraAnim::camAnimlerp,   &LoadingScreen::isFreeMode,        &MainMenu::isSplash,
      &SplineInterpolator::isLerpZero, &passengerMovement::isBabyBoarded, &BabyFunny::isBabyOut};
  // Each flag starts at the opposite of what the reset writes, so one that was skipped stays true
  // and shows.
  for (bool* f : cleared) *f = true;
  for (bool* f : kept) *f = true;
  // Starts false, unlike the other kept flags, so a reset that set it to true would be noticed.
  ButtonsFlags::isCamCountAnim = false;
  MainMenu::isSound = false;
  MainGamePlay::rewardCounter = 2;
  // This and the values around it are not zero, so a reset that cleared them would show.
  cTimer::timeLeft1 = 33;
  DoorCloseTimer::cdtimeLeft = 4;
  ScoreManager::score = 700;
  // The list above has 54 flags, and isSound, which is reset to true, makes 55. A flag added to
  // the table must be added to the list too, or this stops the test.
  ASSERT_EQ(StaticReset::flags().size(), std::size(cleared) + 1);  // and the sound

  // No frame is run before the checks, so the reset has to do its work as the component is added.
  engine.world().create("StaticReset").addComponent<StaticReset>();
  // The message gives the position in the list, counted from 0, because the pointers carry no
  // names.
  for (std::size_t i = 0; i < std::size(cleared); ++i) EXPECT_FALSE(*cleared[i]) << "cleared " << i;
  for (std::size_t i = 0; i < std::size(kept); ++i) EXPECT_TRUE(*kept[i]) << "kept " << i;
  EXPECT_TRUE(MainMenu::isSound);
  EXPECT_FALSE(ButtonsFlags::isCamCountAnim);
  EXPECT_EQ(MainGamePlay::rewardCounter, 2);
  EXPECT_EQ(cTimer::timeLeft1, 33);
  EXPECT_EQ(DoorCloseTimer::cdtimeLeft, 4);
  EXPECT_EQ(ScoreManager::score, 700);
}

// Sound switched off before a level is loaded: the level switches it back on before its music
// managers give their sources their levels, so the level is heard.
TEST_F(Flow, ALevelLoadedWithTheSoundOffStartsWithItsSoundsAtTheirLevels) {
  // The static outlives the load, so the level starts with the sound off unless its reset acts
  // first.
  game::MainMenu::isSound = false;
  load("L1");
  frames(1);
  EXPECT_TRUE(game::MainMenu::isSound);
  // The volume each source must have with the sound on. If the managers ran before the reset, they
  // would still see the sound switched off.
  const struct {
    const char* source;
    float level;
  } heard[] = {
      {"NextStationEnglish", 1.0f}, {"stationAmb", 0.2f}, {"trainAmbience", 0.4f}, {"horn", 0.4f}};
  for (const auto& h : heard) {
    vm::GameObject* o = obj(h.source);
    ASSERT_NE(o, nullptr) << h.source;
    const auto* s = o->getComponent<vm::AudioSource>();
    EXPECT_FLOAT_EQ(h.level, s->volume) << h.source;
    // Checked besides the volume, because a muted source is silent at any level.
    EXPECT_FALSE(s->mute) << h.source;
  }
  EXPECT_TRUE(obj("trainAmbience")->getComponent<vm::AudioSource>()->isPlaying());
}

}  // namespace
