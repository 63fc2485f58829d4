// The door-close countdown counts the doors' opening and the boarding, so that it reads 0:00
// only once the boarders are in, not while they are still walking.
#include "FlowFixture.h"
#include "game/speed/TriggerCol.h"

using namespace flow_test;

namespace {

TEST_F(Flow, TheDoorCountdownRunsOutAsTheBoardersGetIn) {
  load("L1");
  ASSERT_TRUE(driveToFirstStop());
  bool opened = false;
  for (int i = 0; i < 10 * 60 && !opened; ++i) {
    opened = shown("DoorOpenButton") && tap("DoorOpenButton");
    if (!opened) frames(1);
  }
  ASSERT_TRUE(opened);
  double boardedAfter = -1, zeroAfter = -1;
  const double from = engine.time().time;
  for (int i = 0; i < 40 * 60; ++i) {
    frames(1);
    const double t = engine.time().time - from;
    if (boardedAfter < 0 && game::TriggerCol::isYellowCol) boardedAfter = t;
    if (zeroAfter < 0 && text("DoorCloseCountdown") == "0:00") zeroAfter = t;
    if (boardedAfter >= 0 && zeroAfter >= 0) break;
  }
  ASSERT_GE(boardedAfter, 0) << "the boarders never got in";
  ASSERT_GE(zeroAfter, 0) << "the countdown never ran out";
  EXPECT_GE(zeroAfter, boardedAfter - 0.5) << "0:00 while the boarders were still walking";
  EXPECT_LE(zeroAfter, boardedAfter + 1.5) << "the countdown outlasts the boarding";
}

}  // namespace
