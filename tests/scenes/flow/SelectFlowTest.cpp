// The selection scene: modes, the level buttons opened by saved scores, and a level loading
// behind its progress bar.
#include <set>

#include "FlowFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/ui/Slider.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/LoadingScreen.h"

using namespace flow_test;

namespace {

class Select : public Flow {};

TEST_F(Select, EachModeOpensTheLevelsItsOwnSavedScoresUnlock) {
  load("select");
  frames(1);
  // Behind the mode panel the Timer Mode unlocks show.
  EXPECT_TRUE(shown("ModeSelect"));
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, false, false, false}));

  game::CryptograpicEncryption::SetInt("ScorePurpleKey", 4200);
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  EXPECT_FALSE(shown("ModeSelect"));
  EXPECT_EQ(text("ModeCaption"), "Timer Mode");
  EXPECT_TRUE(game::LoadingScreen::isTimerMode);
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(shown("Level2Lock"));
  EXPECT_TRUE(shown("Level3Lock"));

  // Back to the panel forgets Free Mode only; Timer Mode stays chosen.
  ASSERT_TRUE(tap("BackToModeButton"));
  EXPECT_TRUE(shown("ModeSelect"));
  EXPECT_FALSE(game::LoadingScreen::isFreeMode);
  EXPECT_TRUE(game::LoadingScreen::isTimerMode);
  ASSERT_TRUE(tap("FreeModeButton"));
  EXPECT_EQ(text("ModeCaption"), "Free Mode");
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(shown("Level2Lock"));
  EXPECT_FALSE(tap("Level2Button"));

  ASSERT_TRUE(tap("BackToModeButton"));
  ASSERT_TRUE(tap("TimerModeButton"));
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, true, false, false}));

  // Only presence counts: a score edited by hand, its digest broken, still opens the next line.
  vm::PlayerPrefs::setInt("ScoreGreenKey", 99999);
  load("select");
  frames(1);
  EXPECT_EQ(openLevels(), (std::vector<bool>{true, true, true, false}));

  // Coming back from a level keeps the last mode and skips the panel.
  load("select");
  frames(1);
  EXPECT_FALSE(shown("ModeSelect"));
  EXPECT_EQ(text("ModeCaption"), "Timer Mode");
}

// The mode a level left behind decides the scene as it wakes: the panel, the caption, the flags
// and whose saved scores open the levels. Free Mode is looked at first and clears Timer Mode.
TEST_F(Select, ArrivingWithAModeSkipsThePanelAndShowsThatModesUnlocks) {
  game::CryptograpicEncryption::SetInt("ScorePurpleKey", 4200);
  game::CryptograpicEncryption::SetInt("ScorePurpleKeyFM", 3000);
  game::CryptograpicEncryption::SetInt("ScoreGreenKeyFM", 3000);
  const std::vector<bool> timerOpen{true, true, false, false};
  const std::vector<bool> freeOpen{true, true, true, false};
  struct Case {
    bool free, timer;  // as the last scene left them
    bool panel;
    const char* caption;
    bool freeAfter, timerAfter;
    const std::vector<bool>& open;
  };
  const Case kCases[] = {
      {false, false, true, "Timer Mode", false, false, timerOpen},  // from the menu
      {true, false, false, "Free Mode", true, false, freeOpen},
      {false, true, false, "Timer Mode", false, true, timerOpen},
      {true, true, false, "Free Mode", true, false, freeOpen},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "free " << c.free << ", timer " << c.timer);
    game::LoadingScreen::isFreeMode = c.free;
    game::LoadingScreen::isTimerMode = c.timer;
    load("select");
    frames(1);
    EXPECT_EQ(shown("ModeSelect"), c.panel);
    EXPECT_EQ(text("ModeCaption"), c.caption);
    EXPECT_EQ(game::LoadingScreen::isFreeMode, c.freeAfter);
    EXPECT_EQ(game::LoadingScreen::isTimerMode, c.timerAfter);
    EXPECT_EQ(openLevels(), c.open);
  }
}

TEST_F(Select, ALevelLoadsBehindItsBarAndActivatesAtNinetyPercent) {
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  ASSERT_TRUE(tap("Level1Button"));
  for (const char* n :
       {"LoadingScreen", "LoadingCaption", "LoadingProgress", "LoadingPercent", "LoadingTip"})
    EXPECT_TRUE(shown(n)) << n;
  EXPECT_FALSE(shown("ModeCaption"));
  const std::string tip = text("LoadingTip");
  EXPECT_FALSE(tip.empty());

  // The bar jumps to full as the level is let in: the percentage reads "Done!" by then.
  std::string atFull;
  obj("LoadingProgress")
      ->getComponent<vm::Slider>()
      ->onValueChanged.addListener([this, &atFull](float v) {
        if (v == 1) atFull = text("LoadingPercent");
      });
  std::vector<std::string> shownTexts;
  for (int i = 0; i < 200 && scene() == 1; ++i) {
    shownTexts.push_back(text("LoadingPercent"));
    engine.step(kFrame);
  }
  ASSERT_EQ(scene(), 2) << "L1 never loaded";
  // From 0% up to at most 89%, then "Done!".
  std::vector<std::string> distinct;
  for (const std::string& s : shownTexts)
    if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
  ASSERT_GE(distinct.size(), 2u);
  EXPECT_EQ(distinct.front(), "0%");
  for (size_t i = 0; i < distinct.size(); ++i) {
    ASSERT_EQ(distinct[i].back(), '%') << distinct[i];
    EXPECT_LE(std::stoi(distinct[i]), 89);
  }
  EXPECT_EQ(atFull, "Done!");

  const auto& events = engine.services().analytics().lines();
  ASSERT_FALSE(events.empty());
  EXPECT_NE(events.back().find("Game Level L1 Started"), std::string::npos) << events.back();
}

// Each level button starts its own scene and reports its own start; only level 1's loading
// screen shows the tip.
TEST_F(Select, EachLevelButtonLoadsItsSceneAndReportsItsStart) {
  for (const char* key : {"ScorePurpleKey", "ScoreGreenKey", "ScorePurpleDownKey"})
    game::CryptograpicEncryption::SetInt(key, 5000);
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    game::LoadingScreen::isTimerMode = false;
    load("select");
    frames(1);
    ASSERT_TRUE(tap("TimerModeButton"));
    ASSERT_TRUE(tap("Level" + std::to_string(level) + "Button"));
    EXPECT_EQ(shown("LoadingTip"), level == 1);
    EXPECT_TRUE(shown("LoadingPercent"));
    EXPECT_FALSE(shown("ModeCaption"));
    const auto& events = engine.services().analytics().lines();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("Game Level L" + std::to_string(level) + " Started"),
              std::string::npos)
        << events.back();
    for (int i = 0; i < 200 && scene() == 1; ++i) engine.step(kFrame);
    EXPECT_EQ(scene(), level + 1);
  }
}

// The back key in the very frame the level is let in leads home, and home it stays.
TEST_F(Select, TheBackKeyAsTheLevelIsLetInStaysHome) {
  load("select");
  frames(1);
  ASSERT_TRUE(tap("TimerModeButton"));
  ASSERT_TRUE(tap("Level1Button"));
  const auto* select = obj("SelectCanvas")->getComponent<game::LoadingScreen>();
  // Held at 0.9: the next frame's loading step lets L1 in.
  for (int i = 0; i < 200 && !(select->ao && select->ao->progress == 0.9f); ++i)
    engine.step(kFrame);
  ASSERT_TRUE(select->ao && select->ao->progress == 0.9f);
  ASSERT_FALSE(select->ao->allowSceneActivation);
  engine.input().keyDown(vm::Key::Back);
  engine.input().keyUp(vm::Key::Back);
  engine.step(kFrame);
  EXPECT_EQ(scene(), 0);
  frames(10);
  EXPECT_EQ(scene(), 0);
}

}  // namespace
