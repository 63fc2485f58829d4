/*
 * Finishes each of the four lines by handing its end volume straight to the route controller, and
 * checks the panels, saved scores, unlocks, analytics and advertisement that follow. withPanels()
 * supplies the options for a RouteScene: its callback adds the end-of-level objects while the
 * scene is being built and notes them in a Panels. After the trigger call the tests read the
 * objects through those pointers and the store file through savedInt(). A Panels has to be
 * declared before its scene, because the scene's constructor fills it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TrackFailureFixture.h"
#include "app/headless/RunResults.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/Time.h"
#include "game/progress/Achievements.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/route/RunOutcome.h"
#include "game/services/VideoAds.h"

namespace {

using game::CryptograpicEncryption;
using game::MainGamePlay;
using namespace routefixture;

// Plain handles to objects the scene's world owns: null until the RouteScene has been constructed,
// and of no use once it is gone.
struct Panels {
  vm::GameObject* l1End = nullptr;
  vm::GameObject* l2End = nullptr;
  vm::GameObject* l3End = nullptr;
  vm::GameObject* l4End = nullptr;
  vm::GameObject* complete = nullptr;
  vm::GameObject* leaderBoard = nullptr;
  vm::GameObject* switchPrompt = nullptr;
  vm::GameObject* retry = nullptr;  // the failure panel's interstitial and video buttons
  vm::GameObject* watchVideo = nullptr;
  vm::Text* headline = nullptr;
  vm::Text* score = nullptr;
  vm::Text* badgeTotal = nullptr;  // the badge board's total of the four Timer Mode scores
};

// Nothing is created here; the work waits in the callback until RouteScene runs it. The callback
// holds `p` by reference, so the Panels must still exist at that time.
RouteScene::Options withPanels(Panels& p, bool timerMode) {
  RouteScene::Options o;
  o.withTimerMode = timerMode;
  o.beforeCreation = [&p](RouteScene& s) {
    vm::World& w = s.engine.world();
    // The volumes lie 300 m to the side of the track, so a moving rig does not run into them and
    // each entry is a test's own call. The last three are given no tag, which leaves their odd
    // names to tell them apart; keep those letter for letter.
    p.l1End = &trackVolume(w, "Level1EndVolume", "Level1End", {300, 0, 0});
    p.l2End = &trackVolume(w, "EEEEEEEEEE (3) Level2End", nullptr, {300, 0, 4});
    p.l3End = &trackVolume(w, "BBBBBBBBBBBBBBBBBBBBBBB (8) Level3 Completed", nullptr, {300, 0, 7});
    p.l4End = &trackVolume(w, "EEEEEEEEEEE (5) L4 Completed", nullptr, {300, 0, 10});
    p.complete = &w.create("LevelComplete", &s.canvas->transform());
    // Hidden to begin with, as is the leaderboard, so finding one of them active later means that
    // the completion showed it.
    p.complete->setActive(false);
    p.headline = &w.create("Headline", &p.complete->transform()).addComponent<vm::Text>();
    p.score = &w.create("Score", &p.complete->transform()).addComponent<vm::Text>();
    p.leaderBoard = &w.create("LeaderBoard", &s.canvas->transform());
    p.leaderBoard->setActive(false);
    // The lever prompt is still up from the last station that showed it.
    p.switchPrompt = &w.create("SwitchTrackPrompt", &s.canvas->transform());
    auto& board = w.create("AchievementScript").addComponent<game::Achievements>();
    board.TotalScorePG =
        &w.create("BadgeTotal", &p.leaderBoard->transform()).addComponent<vm::Text>();
    p.badgeTotal = board.TotalScorePG;
    w.create("videoAdsObj").addComponent<game::VideoAds>();
    // The retry button starts hidden and the video button shown, the opposite of what a failure
    // should leave, so both have to be switched.
    p.retry = &w.create("GameOverRetryButton", &s.failurePanel->transform());
    p.retry->setActive(false);
    p.watchVideo = &w.create("GameOverWatchVideoButton", &s.failurePanel->transform());
    // RouteScene has already done its own wiring when this runs and leaves these fields unset.
    // They are filled before the scene wakes.
    game::MainGamePlay& r = *s.route;
    r.intrestlBtnEx = p.retry;
    r.rewardBtnEx = p.watchVideo;
    r.switchTrack = p.switchPrompt;
    r.L1 = p.complete;
    r.completeText = p.headline;
    r.TotalScorePurple = p.score;
    r.LeaderBoard = p.leaderBoard;
    // Started before the scene wakes, so that the level events the tests look for reach the
    // analytics file.
    s.engine.services().analytics().initialize();
  };
  return o;
}

// What the store file holds for `key`, read by a store of its own, and whether its digest
// companions still match it.
std::optional<int> savedInt(RouteScene& s, const std::string& key) {
  // A second store on the same path knows just what has reached the file, so a score that was set
  // but not yet written out does not count as saved.
  vm::PrefsStore file(s.engine.services().prefs().path());
  if (!file.hasKey(key)) return std::nullopt;
  const int v = file.getInt(key);
  // A saved number is three entries: the value, the index of the key used, and a digest. For 1234
  // the digest is worked out from "int", that index and the text "1234". A missing value and a
  // digest that does not match both give nullopt, so either one fails a comparison with the
  // expected score.
  const int index = file.getInt(key + "_used_key");
  const std::string digest = CryptograpicEncryption::digestText("int", index, std::to_string(v));
  if (file.getString(key + "_encryption_check") != digest) return std::nullopt;
  return v;
}

// One run over the end of the first line. keyWritten must hold the score afterwards and
// keyUntouched must not exist, which shows that the two modes keep their scores apart.
struct CompletionCase {
  const char* name;
  bool timerMode;
  bool greenUpSaved;  // a Green-line-up score from an earlier run
  const char* headline;
  const char* keyWritten;
  const char* keyUntouched;
};

class LevelOneEnd : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(LevelOneEnd, SavesTheScoreUnderItsModesKeyAndShowsTheHeadline) {
  const CompletionCase& c = GetParam();
  Panels p;
  RouteScene s(withPanels(p, c.timerMode));
  // Saved after the scene has woken, and it still changes the headline, so the controller looks
  // this key up at the completion and not at its start.
  if (c.greenUpSaved) CryptograpicEncryption::SetInt("ScoreGreenKey", 900);
  game::ScoreManager::score = 1234;
  s.route->onTriggerEnter(*p.l1End);

  EXPECT_EQ(c.headline, p.headline->text);
  EXPECT_EQ("1234", p.score->text);
  EXPECT_TRUE(p.complete->activeSelf());
  EXPECT_FALSE(s.stationPanel->activeSelf());
  EXPECT_FALSE(s.lastStationPanel->activeSelf());
  EXPECT_FALSE(p.switchPrompt->activeSelf());
  EXPECT_TRUE(s.timer->stop);
  EXPECT_FALSE(RouteScene::clicks(s.throttle));
  EXPECT_FALSE(RouteScene::clicks(s.pauseButton));
  EXPECT_EQ(1234, savedInt(s, c.keyWritten));
  EXPECT_FALSE(CryptograpicEncryption::HasKey(c.keyUntouched));
  // One comparison serves both modes: Timer Mode must unlock the next line, Free Mode must leave
  // it locked. The progress text below follows the same rule.
  EXPECT_EQ(c.timerMode, game::LoadingScreen::Level2Unlocked);
  EXPECT_EQ(c.timerMode, CryptograpicEncryption::GetString("gotoL2") == "L1Completed");
  EXPECT_NE(std::string::npos, analyticsFile(s).find("Game Level L1Completed"));
  // Asserted, not just expected, because the next check reads element 0.
  ASSERT_EQ(1u, game::runOutcomes(s.engine.events()).size());
  EXPECT_EQ(c.keyWritten, game::runOutcomes(s.engine.events())[0].key);
  EXPECT_EQ(1234, app::savedJson(s.engine.events())[c.keyWritten]);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelOneEnd,
                         ::testing::Values(CompletionCase{"FirstTimer", true, false,
                                                          "GREEN LINE UP UNLOCKED",
                                                          "ScorePurpleKey", "ScorePurpleKeyFM"},
                                           CompletionCase{"TimerAgain", true, true, "NICE DRIVING!",
                                                          "ScorePurpleKey", "ScorePurpleKeyFM"},
                                           CompletionCase{"Free", false, false, "NICE DRIVING!",
                                                          "ScorePurpleKeyFM", "ScorePurpleKey"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second and third lines, each in a first Timer Mode run, a later one (the next line has a
// score by then) and a Free Mode run.
TEST(LevelEnd, TheMiddleLinesSaveUnlockAndPraiseByTheirOwnKeys) {
  struct Line {
    // A pointer to member, because the table is written before any Panels exists and each run
    // makes its own; `p.*l.volume` picks the volume from the current one.
    vm::GameObject* Panels::*volume;
    const char* timerKey;
    const char* freeKey;
    const char* progressKey;
    const char* progressValue;
    // Points at the static flag itself, so it is read after the completion and not when the table
    // is built.
    bool* unlocked;
    const char* nextKey;
    const char* praise;
    const char* firstTime;
    bool hidesStationName;
    const char* analytics;
  };
  const Line lines[] = {
      {&Panels::l2End, "ScoreGreenKey", "ScoreGreenKeyFM", "gotoL3", "L2Completed",
       &game::LoadingScreen::Level3Unlocked, "ScorePurpleDownKey", "AWESOME!",
       "PURPLE LINE DOWN UNLOCKED", true, "Game Level L2Completed"},
      {&Panels::l3End, "ScorePurpleDownKey", "ScorePurpleDownKeyFM", "gotoL4", "L3Completed",
       &game::LoadingScreen::Level4Unlocked, "ScoreGreenDownKey", "EXCELENT!",
       "GREEN LINE DOWN UNLOCKED", false, "Game Level L3Completed"},
  };
  for (const Line& l : lines)
    for (int run = 0; run < 3; ++run) {
      // Runs 0 and 1 are Timer Mode, run 2 is Free Mode. Only run 1 has a score saved for the next
      // line, so run 0 alone should announce an unlock.
      const bool timerMode = run < 2;
      const bool nextSaved = run == 1;
      SCOPED_TRACE(std::string(l.timerKey) + " run " + std::to_string(run));
      Panels p;
      RouteScene s(withPanels(p, timerMode));
      if (nextSaved) CryptograpicEncryption::SetInt(l.nextKey, 50);
      // A negative score has to come through saving, digest and display with its sign.
      game::ScoreManager::score = -40;
      s.route->onTriggerEnter(*(p.*l.volume));

      EXPECT_EQ(timerMode && !nextSaved ? l.firstTime : l.praise, p.headline->text);
      EXPECT_EQ("-40", p.score->text);
      EXPECT_TRUE(p.complete->activeSelf());
      EXPECT_EQ(!l.hidesStationName, s.stationPanel->activeSelf());
      EXPECT_EQ(-40, savedInt(s, timerMode ? l.timerKey : l.freeKey));
      EXPECT_FALSE(CryptograpicEncryption::HasKey(timerMode ? l.freeKey : l.timerKey));
      EXPECT_EQ(timerMode ? l.progressValue : "", CryptograpicEncryption::GetString(l.progressKey));
      // RouteScene clears the game statics at both ends of its life, so an unlock made by the run
      // before cannot answer for this one.
      EXPECT_EQ(timerMode, *l.unlocked);
      EXPECT_FALSE(p.switchPrompt->activeSelf());
      EXPECT_NE(std::string::npos, analyticsFile(s).find(l.analytics));
    }
}

TEST(LevelEnd, ALowerScoreOverwritesAHigherOneAndASecondEntryWritesAgain) {
  Panels p;
  RouteScene s(withPanels(p, true));
  CryptograpicEncryption::SetInt("ScorePurpleKey", 5000);
  game::ScoreManager::score = 300;
  s.route->onTriggerEnter(*p.l1End);
  // savedInt() gives a value only when the digest fits, so this also shows that overwriting 5000
  // renewed the companion entries.
  EXPECT_EQ(300, savedInt(s, "ScorePurpleKey"));
  EXPECT_EQ("300", p.score->text);

  // Nothing guards the volume: entered again, it writes and reports the score it finds.
  game::ScoreManager::score = 200;
  s.route->onTriggerEnter(*p.l1End);
  EXPECT_EQ(200, savedInt(s, "ScorePurpleKey"));
  EXPECT_EQ("200", p.score->text);
  EXPECT_EQ(2u, game::runOutcomes(s.engine.events()).size());
}

TEST(LevelEnd, ACompletionLeavesTheTrainRunning) {
  Panels p;
  RouteScene s(withPanels(p, true));
  s.dragThrottle(0.6f);
  s.run(1);
  s.route->onTriggerEnter(*p.l1End);
  // Position and speed are both read after the trigger, so any gain belongs to the second that
  // follows the completion.
  const float from = s.z();
  const float speed = game::GameManagerAD::tLerp;
  s.run(1);
  EXPECT_FLOAT_EQ(0.6f, s.throttle->value());
  EXPECT_GT(game::GameManagerAD::tLerp, speed) << "still gathering speed";
  EXPECT_GT(s.z(), from + 1);
  EXPECT_FALSE(RouteScene::clicks(s.throttle)) << "only the controls' clicks go";
}

TEST(LevelEnd, TheLastLevelInTimerModeShowsTheLeaderboardNotThePanel) {
  for (bool timerMode : {true, false}) {
    SCOPED_TRACE(timerMode ? "timer" : "free");
    Panels p;
    RouteScene s(withPanels(p, timerMode));
    // The first three lines were finished earlier; the board read them when the scene began.
    int earlier = 1000;
    // The step is added before each write, so the keys get 2000, 3000 and 4000. With this run's
    // 777 the Timer Mode total is 9000 + 777 = 9777.
    for (const char* key : {"ScorePurpleKey", "ScoreGreenKey", "ScorePurpleDownKey"})
      CryptograpicEncryption::SetInt(key, earlier += 1000);
    game::ScoreManager::score = 777;
    // A mark that any write would replace; it has to survive in Timer Mode and give way to 777 in
    // Free Mode.
    p.score->setText("-");
    s.route->onTriggerEnter(*p.l4End);
    EXPECT_EQ(timerMode ? "-" : "777", p.score->text) << "Timer Mode reads nothing back";
    EXPECT_EQ(timerMode, p.leaderBoard->activeSelf());
    EXPECT_EQ(!timerMode, p.complete->activeSelf());
    EXPECT_EQ(timerMode ? "9777" : "00", p.badgeTotal->text) << "badges worked out anew";
    EXPECT_FALSE(p.switchPrompt->activeSelf());
    EXPECT_FALSE(s.stationPanel->activeSelf());
    EXPECT_TRUE(s.timer->stop);
    EXPECT_FALSE(RouteScene::clicks(s.pauseButton));
    EXPECT_EQ("EXCELENT!", p.headline->text);
    EXPECT_EQ(777, savedInt(s, timerMode ? "ScoreGreenDownKey" : "ScoreGreenDownKeyFM"));
    EXPECT_NE(std::string::npos, analyticsFile(s).find("Game Level L4Completed"));
  }
}

TEST(LevelEnd, ShowGameOverReportsTheFailureAndOffersOnlyTheRetry) {
  Panels p;
  RouteScene s(withPanels(p, true));
  s.route->ShowGameOver();
  EXPECT_TRUE(s.failurePanel->activeSelf());
  EXPECT_TRUE(p.retry->activeSelf());
  EXPECT_FALSE(p.watchVideo->activeSelf());
  EXPECT_NE(std::string::npos, analyticsFile(s).find("Game Level Failed"));
}

// The failure panel and every completion ask for the interstitial after half a second of game
// time, and only then.
TEST(LevelEnd, TheInterstitialComesHalfAGameSecondAfterThePanel) {
  // Counts matching lines in the whole log, which may still hold those of earlier rounds. The
  // tests therefore compare with a count taken just before the trigger and never with a fixed
  // number.
  auto shown = [] {
    const std::vector<std::string> log = vm::Debug::lines();
    return std::count(log.begin(), log.end(), "Ads Showing");
  };
  for (int level : {0, 1, 4}) {
    SCOPED_TRACE(level ? "level " + std::to_string(level) : "failure");
    Panels p;
    RouteScene s(withPanels(p, true));
    // The empty first slot lets the level number serve as the index; level 0 stands for the
    // failure and never reads it.
    vm::GameObject* ends[] = {nullptr, p.l1End, p.l2End, p.l3End, p.l4End};
    s.run(1);
    // Half speed tells game time from frame time. The first run is 19 frames of 0.05 s, 0.95 s by
    // the frames but 0.475 s in the game, so a wait that ignored the scale would be over already.
    // Two more frames bring the game to 0.525 s.
    vm::Time::setTimeScale(0.5f);
    const auto before = shown();
    if (level)
      s.route->onTriggerEnter(*ends[level]);
    else
      s.route->ShowGameOver();
    s.run(0.95f);  // 0.475 s of game time
    EXPECT_EQ(before, shown());
    s.run(0.1f);
    EXPECT_EQ(before + 1, shown());
    s.run(3);
    EXPECT_EQ(before + 1, shown()) << "asked once";
  }
}

// The last-station panel, up since the last stop, goes with the Purple line up's completion
// only; the other lines leave it to the doors' close.
TEST(LevelEnd, OnlyThePurpleLineUpTakesTheLastStationPanelDown) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    Panels p;
    RouteScene s(withPanels(p, true));
    vm::GameObject* ends[] = {p.l1End, p.l2End, p.l3End, p.l4End};
    // Put up by hand after the scene's first frame, so if it is down afterwards the completion
    // took it down.
    s.lastStationPanel->setActive(true);
    s.route->onTriggerEnter(*ends[level - 1]);
    EXPECT_EQ(level != 1, s.lastStationPanel->activeSelf());
  }
}

}  // namespace
