/*
 * Checks that MainGamePlay::resetStatics() takes the controller's shared flags and its failure
 * count back to false and zero, working through a table of pointers to the flags; a new flag is
 * covered once it is added there.
 */
#include <gtest/gtest.h>

#include "game/route/MainGamePlay.h"

namespace {

using game::MainGamePlay;

bool* const kFlags[] = {
    &MainGamePlay::isCameraStopped,   &MainGamePlay::isPassengerStopped,
    &MainGamePlay::isPassengerMoving, &MainGamePlay::startWalk,
    &MainGamePlay::Explode,           &MainGamePlay::timeup,
    &MainGamePlay::isTimeup,          &MainGamePlay::isFalse,
    &MainGamePlay::isCurved,          &MainGamePlay::isStraight,
    &MainGamePlay::isScored,          &MainGamePlay::signal,
    &MainGamePlay::isUnderground,     &MainGamePlay::istlerpZero,
    &MainGamePlay::isNotTrackChanged, &MainGamePlay::isNotTrackChangedNew,
    &MainGamePlay::isAnimOutside,     &MainGamePlay::isAnimOutsideSt,
    &MainGamePlay::isAnimUnder,       &MainGamePlay::isAnimUnderSt,
    &MainGamePlay::isUnderOutStop,    &MainGamePlay::islastpas,
    &MainGamePlay::stpTrain,          &MainGamePlay::stpTrain2,
    &MainGamePlay::stpTrain3,         &MainGamePlay::explodedReward,
    &MainGamePlay::isPasAnim,
};

TEST(MainGamePlayFlags, ResetStaticsRestoresEveryFlagAndTheFailureCount) {
  // Everything is moved off its reset value first, or a flag that the reset forgot would pass.
  for (bool* flag : kFlags) *flag = true;
  MainGamePlay::rewardCounter = 4;

  MainGamePlay::resetStatics();

  // The number in a failure message is the place in the table counted from 0, so flag 4 is
  // Explode.
  for (size_t i = 0; i < std::size(kFlags); ++i) EXPECT_FALSE(*kFlags[i]) << "flag " << i;
  EXPECT_EQ(0, MainGamePlay::rewardCounter);
}

}  // namespace
