// Saved progress as the real scenes use it: a finished line opens the next one in its own mode
// only, a hand-edited score still counts as saved, the badge board refilled at the end of the
// Green line down keeps what the new total does not overwrite, and the selection's loading
// screen whatever time scale the last scene left.
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "FlowFixture.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/GameConstants.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/ScoreManager.h"
#include "game/route/MainGamePlay.h"

using namespace flow_test;
using game::CryptograpicEncryption;

namespace {

constexpr std::array<const char*, 4> kTimerKeys = {"ScorePurpleKey", "ScoreGreenKey",
                                                   "ScorePurpleDownKey", "ScoreGreenDownKey"};

class SavedProgress : public Flow {
 protected:
  // The level's end volume entered by the rig, with `score` as the run's total.
  void finishLevel(int level, int score) {
    const game::TriggerKey& end = game::constants::kLevelEnds[static_cast<std::size_t>(level - 1)];
    vm::GameObject* volume = end.by == game::TriggerKey::By::Tag
                                 ? engine.world().findWithTag(end.key)
                                 : engine.world().find(end.key);
    ASSERT_NE(volume, nullptr) << end.key;
    game::ScoreManager::score = score;
    obj("TrainCamera")->getComponent<game::MainGamePlay>()->onTriggerEnter(*volume);
    frames(1);
  }
  std::string openLevels() const {
    std::string out;
    for (const char* n : {"Level1Button", "Level2Button", "Level3Button", "Level4Button"})
      out += button(n).interactable ? '1' : '0';
    return out;
  }
  std::string earned() const {
    std::string out;
    for (const char* n : {"VeteranBadge", "RookieBadge", "PerfectionistBadge", "MasterBadge",
                          "LegendaryBadge", "MiniBadge1", "MiniBadge2", "MiniBadge3"})
      out += button(n).interactable ? '1' : '0';
    return out;
  }
};

TEST_F(SavedProgress, AFinishedFirstLineOpensTheSecondInItsOwnModeOnly) {
  struct Case {
    bool freeMode;
    const char* timerOpen;
    const char* freeOpen;
  };
  for (const Case& c : {Case{false, "1100", "1000"}, Case{true, "1000", "1100"}}) {
    SCOPED_TRACE(c.freeMode ? "free" : "timer");
    vm::PlayerPrefs::deleteAll();
    game::LoadingScreen::isFreeMode = c.freeMode;
    game::LoadingScreen::isTimerMode = !c.freeMode;
    load("L1");
    frames(1);
    ASSERT_NO_FATAL_FAILURE(finishLevel(1, 1500));
    game::LoadingScreen::isFreeMode = false;  // as the menu's play button leaves them
    game::LoadingScreen::isTimerMode = false;
    load("select");
    frames(1);
    ASSERT_TRUE(tap("TimerModeButton"));
    EXPECT_EQ(openLevels(), c.timerOpen);
    ASSERT_TRUE(tap("BackToModeButton"));
    ASSERT_TRUE(tap("FreeModeButton"));
    EXPECT_EQ(openLevels(), c.freeOpen);
  }
}

// The completion headline asks only whether the next line has a score at all.
TEST_F(SavedProgress, AHandEditedScoreOfTheNextLineStillCountsAsSavedForTheHeadline) {
  CryptograpicEncryption::SetInt("ScoreGreenKey", 900);
  vm::PlayerPrefs::setInt("ScoreGreenKey", 99000);  // its digest no longer matches
  load("L1");
  frames(1);
  ASSERT_NO_FATAL_FAILURE(finishLevel(1, 1500));
  EXPECT_EQ(text("LevelCompleteMessage"), "NICE DRIVING!");
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScorePurpleKey"), 1500);
  EXPECT_EQ(CryptograpicEncryption::GetInt("ScoreGreenKey"), 0);
  EXPECT_TRUE(CryptograpicEncryption::HasKey("ScoreGreenKey"));
}

// On the Green line down in Timer Mode the board is filled as the scene starts, and again once
// the last score is saved: a row only adds, and a total between Veteran and Rookie leaves the
// texts and picture as they were.
TEST_F(SavedProgress, TheBoardRefilledAtTheLastLineKeepsWhatTheNewTotalDoesNotSet) {
  struct Case {
    const char* what;
    int earlier[4];  // saved before the run, Green line down last
    int score;       // of this run
    bool purpleUpLost;
    const char* total;
    const char* name;
    const char* picture;
    const char* earned;  // five badges then three marks, lowest first
  };
  const Case cases[] = {
      {"Veteran, then a total of 22001",
       {6000, 6000, 5000, 3000},
       5001,
       false,
       "22001",
       "Veteran Badge",
       "BadgeBronze",
       "10000100"},
      {"Legendary, then Veteran",
       {9000, 9000, 9000, 9000},
       -6000,
       false,
       "21000",
       "Veteran Badge",
       "BadgeBronze",
       "11111111"},
      {"Legendary, then a score lost",
       {9000, 9000, 9000, 9000},
       9000,
       true,
       "00",
       "No Badge",
       "BadgeNone",
       "10000111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vm::PlayerPrefs::deleteAll();
    for (std::size_t i = 0; i < kTimerKeys.size(); ++i)
      CryptograpicEncryption::SetInt(kTimerKeys[i], c.earlier[i]);
    load("L4");
    frames(1);
    if (c.purpleUpLost) CryptograpicEncryption::DeleteKey("ScorePurpleKey");
    ASSERT_NO_FATAL_FAILURE(finishLevel(4, c.score));
    EXPECT_TRUE(shown("BadgeBoard"));
    EXPECT_EQ(text("TotalScore"), c.total);
    EXPECT_EQ(text("BadgeName"), c.name);
    EXPECT_EQ(obj("BadgeContainer")->getComponent<vm::Image>()->sprite, c.picture);
    EXPECT_EQ(earned(), c.earned);
    EXPECT_EQ(button("ResetGameButton").interactable, !c.purpleUpLost);
  }
}

TEST_F(SavedProgress, TheLastLinesBoardClosesToTheMenu) {
  for (int i = 0; i < 3; ++i)
    CryptograpicEncryption::SetInt(kTimerKeys[static_cast<size_t>(i)], 8000);
  load("L4");
  seconds(18);  // the opening show takes no taps
  ASSERT_NO_FATAL_FAILURE(finishLevel(4, 8000));
  ASSERT_TRUE(shown("BadgeBoard"));
  ASSERT_TRUE(tap("BadgeBoardCloseButton"));
  EXPECT_EQ(scene(), 0);
  EXPECT_FALSE(CryptograpicEncryption::HasKey("LBKey"))
      << "only the menu's board marks itself seen";
}

// A time-up or a burned licence leaves the game frozen; the level the player picks next loads
// all the same.
TEST_F(SavedProgress, ALevelLoadsFromTheSelectionAfterAFrozenScene) {
  vm::Time::setTimeScale(0);
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  ASSERT_TRUE(tap("Level1Button"));
  EXPECT_EQ(vm::Time::timeScale(), 1);
  for (int i = 0; i < 200 && scene() == 1; ++i) frames(1);
  EXPECT_EQ(scene(), 2);
}

TEST_F(SavedProgress, ALoadThatStallsLeavesItsLastPercentage) {
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  ASSERT_TRUE(tap("Level1Button"));
  auto* select = obj("SelectCanvas")->getComponent<game::LoadingScreen>();
  for (int i = 0; i < 200 && !(select->ao && select->ao->progress >= 0.47f); ++i) frames(1);
  ASSERT_TRUE(select->ao);
  for (int i = 0; i < 120; ++i) {
    select->ao->progress = 0.47f;  // the engine gets no further
    frames(1);
  }
  EXPECT_EQ(scene(), 1);
  EXPECT_EQ(text("LoadingPercent"), "47%");
  EXPECT_TRUE(shown("LoadingScreen"));
}

// A level button the scene lacks is passed over; the others still follow their saved scores.
TEST_F(SavedProgress, AMissingLevelButtonIsSkipped) {
  CryptograpicEncryption::SetInt("ScoreGreenKey", 700);
  load("select");
  frames(1);
  auto* select = obj("SelectCanvas")->getComponent<game::LoadingScreen>();
  select->ButtonL2 = nullptr;
  ASSERT_TRUE(tap("TimerModeButton"));
  EXPECT_EQ(openLevels(), "1010");
}

// The run's score lives in a static: a new driving scene starts it, and its HUD total, at 0.
TEST_F(SavedProgress, EveryDrivingSceneStartsTheScoreAtZero) {
  for (const char* level : {"L1", "L2", "L3", "L4"}) {
    SCOPED_TRACE(level);
    game::ScoreManager::score = 700;  // left by the last run
    load(level);
    frames(1);
    EXPECT_EQ(game::ScoreManager::score, 0);
    EXPECT_EQ(text("ScoreTotal"), "0");
  }
}

TEST_F(SavedProgress, TheModePanelsBackButtonLeadsHome) {
  load("select");
  frames(1);
  ASSERT_TRUE(tap("ModeBackButton"));
  EXPECT_EQ(scene(), 0);
}

// The loading tip is drawn from the whole list: over a few launches every tip shows, the last
// one too.
TEST_F(SavedProgress, EveryLoadingTipCanShow) {
  std::set<std::string> seen;
  std::size_t tips = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    vm::Random::seed(seed);
    game::LoadingScreen::isTimerMode = false;  // from the menu each time
    load("select");
    frames(1);
    tips = obj("SelectCanvas")->getComponent<game::LoadingScreen>()->RandText.size();
    ASSERT_TRUE(tap("TimerModeButton"));
    ASSERT_TRUE(tap("Level1Button"));
    seen.insert(text("LoadingTip"));
  }
  ASSERT_GE(tips, 2u);
  EXPECT_EQ(seen.size(), tips);
}

}  // namespace
