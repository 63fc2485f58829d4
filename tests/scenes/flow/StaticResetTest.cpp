// A level loaded a second time, after a run that left its flags anywhere, starts exactly like
// the first time: the scene's static reset and the route controller's creation step.
#include "FlowFixture.h"
#include "game/frontend/MainMenu.h"
#include "game/route/MainGamePlay.h"
#include "game/route/StaticReset.h"
#include "game/track/GameManagerAD.h"

using namespace flow_test;

namespace {

using game::StaticReset;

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
  const std::vector<bool> first = flagValues();

  ASSERT_TRUE(driveToFirstStop()) << "the train never stopped";
  ASSERT_TRUE(tap("PauseButton"));
  seconds(0.6f);
  // Whatever a crash or a burned licence would leave, and a muted menu.
  for (const game::ResetFlag& f : StaticReset::flags()) *f.flag = !f.value;
  game::MainGamePlay::rewardCounter = 2;
  ASSERT_TRUE(tap("HomeButton"));
  ASSERT_EQ(scene(), 0);
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  ASSERT_TRUE(tap("Level1Button"));
  for (int i = 0; i < 200 && scene() != 2; ++i) frames(1);
  ASSERT_EQ(scene(), 2);
  frames(1);
  const std::vector<bool> again = flagValues();
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(again[i], first[i]) << StaticReset::flags()[i].name;
  EXPECT_EQ(game::MainGamePlay::rewardCounter, 0);  // by the route controller's creation step
}

TEST_F(Flow, TheResetLeavesTheFailureCountAndSwitchesTheSoundBackOn) {
  game::MainGamePlay::rewardCounter = 2;
  game::MainMenu::isSound = false;
  engine.world().create("StaticReset").addComponent<StaticReset>();
  frames(1);
  EXPECT_EQ(game::MainGamePlay::rewardCounter, 2);
  EXPECT_TRUE(game::MainMenu::isSound);
}

}  // namespace
