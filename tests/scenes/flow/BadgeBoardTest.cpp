// The badge board on the main menu, filled from the four saved Timer Mode scores.
#include <array>
#include <string>

#include "FlowFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/CryptograpicEncryption.h"

using namespace flow_test;

namespace {

// Checks the main menu's badge board by saving Timer Mode scores through the digest store, loading
// the menu scene and reading back its texts, pictures and button states. The fixture's helpers
// split a total over the four score keys and turn rows of buttons into strings of 1s and 0s that
// can be compared whole. Scores have to be saved before the menu is loaded, and a frame stepped
// after it, before the board is read. The tests cover the badge thresholds, an incomplete set of
// scores, a score that fails its check, and the reset.
constexpr std::array<const char*, 4> kKeys = {"ScorePurpleKey", "ScoreGreenKey",
                                              "ScorePurpleDownKey", "ScoreGreenDownKey"};
// Ordered from lowest to highest, because the position in the array becomes the position in the
// string earned() builds.
constexpr std::array<const char*, 5> kBadges = {"VeteranBadge", "RookieBadge", "PerfectionistBadge",
                                                "MasterBadge", "LegendaryBadge"};
constexpr std::array<const char*, 3> kMarks = {"MiniBadge1", "MiniBadge2", "MiniBadge3"};

class BadgeBoard : public Flow {
 protected:
  // Gives each key a quarter and the first key the remainder as well, so the four add up to
  // exactly the total: 22001 is saved as 5501, 5500, 5500, 5500. A total of 0 still saves four
  // zeros, which the board treats differently from missing scores.
  void saveTotal(int total) {
    for (int i = 0; i < 4; ++i)
      game::CryptograpicEncryption::SetInt(kKeys[static_cast<size_t>(i)],
                                           total / 4 + (i == 0 ? total % 4 : 0));
  }
  // Which of the buttons are interactable, lowest first: "11000" for Rookie.
  template <std::size_t N>
  std::string earned(const std::array<const char*, N>& names) const {
    std::string out;
    // button() throws when no such button exists, so a renamed badge fails the test instead of
    // reading as unearned.
    for (const char* b : names) out += button(b).interactable ? '1' : '0';
    return out;
  }
  // The string earned() gives when just the n lowest are lit: lowest<5>(2) is "11000". n must lie
  // in 0 to N, since a larger one would wrap the unsigned subtraction to a huge length.
  template <std::size_t N>
  static std::string lowest(int n) {
    return std::string(static_cast<std::size_t>(n), '1') +
           std::string(N - static_cast<std::size_t>(n), '0');
  }
};

TEST_F(BadgeBoard, EachThresholdEarnsItsBadgeFromExactlyItsTotal) {
  constexpr const char* kVeteran = "Awww, Try harder to become a Legendary Driver, Reset the Game.";
  constexpr const char* kRookie = "Try again to become a Legendary Driver, Reset the Game.";
  constexpr const char* kPerfectionist =
      "Goog Going, Try again to become a Legendary Driver, Reset the Game.";
  constexpr const char* kMaster = "Wow, Too Close to become a Legendary Driver, Reset the Game.";
  constexpr const char* kLegendary =
      "Congratulations!!, You become a Legendary Driver, Enjoy your win!";
  constexpr const char* kAsTheSceneHasIt = "Your Objective is to become a Legendary Driver.";
  struct Case {
    int total;
    const char* name;  // what the board shows
    const char* message;
    // How many of kBadges are lit, counted from the lowest. Marks follow their own steps:
    // Perfectionist and Master differ in badges, 3 and 4, but share 2 marks and the silver
    // picture.
    int badges;
    int marks;
    const char* picture;
  };
  // Between Veteran and Rookie the board keeps the texts and picture the scene gave it.
  constexpr Case kCases[] = {
      {0, "Veteran Badge", kVeteran, 1, 1, "BadgeBronze"},
      {22000, "Veteran Badge", kVeteran, 1, 1, "BadgeBronze"},
      {22001, "No Badge", kAsTheSceneHasIt, 0, 0, "BadgeNone"},
      {23599, "No Badge", kAsTheSceneHasIt, 0, 0, "BadgeNone"},
      {23600, "Rookie Badge", kRookie, 2, 1, "BadgeBronze"},
      {24999, "Rookie Badge", kRookie, 2, 1, "BadgeBronze"},
      {25000, "Perfectionist Badge", kPerfectionist, 3, 2, "BadgeSilver"},
      {27999, "Perfectionist Badge", kPerfectionist, 3, 2, "BadgeSilver"},
      {28000, "Master Badge", kMaster, 4, 2, "BadgeSilver"},
      {34199, "Master Badge", kMaster, 4, 2, "BadgeSilver"},
      {34200, "Legendary Badge", kLegendary, 5, 3, "BadgeGold"},
      {90000, "Legendary Badge", kLegendary, 5, 3, "BadgeGold"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.total);
    // Overwrites all four scores of the previous case, so no case depends on the one before.
    saveTotal(c.total);
    load("menu");
    frames(1);
    EXPECT_EQ(text("TotalScore"), std::to_string(c.total));
    EXPECT_EQ(text("BadgeName"), c.name);
    EXPECT_EQ(text("BadgeMessage"), c.message);
    EXPECT_EQ(earned(kBadges), lowest<5>(c.badges));
    EXPECT_EQ(earned(kMarks), lowest<3>(c.marks));
    EXPECT_EQ(obj("BadgeContainer")->getComponent<vm::Image>()->sprite, c.picture);
    // Holds even at 22001, where no badge is earned: four saved scores are enough to allow a
    // reset.
    EXPECT_TRUE(button("ResetGameButton").interactable);
  }
}

TEST_F(BadgeBoard, ThreeFinishedLevelsEarnNothingAndFreeModeNeverCounts) {
  for (const char* k : {"ScorePurpleKey", "ScoreGreenKey", "ScorePurpleDownKey"})
    game::CryptograpicEncryption::SetInt(k, 9000);
  // The Free Mode score of the very level whose Timer Mode score is missing. If it stood in for
  // that one, the total would read 36000 rather than "00".
  game::CryptograpicEncryption::SetInt("ScoreGreenDownKeyFM", 9000);
  load("menu");
  frames(1);
  EXPECT_EQ(text("PurpleUpScore"), "9000");
  EXPECT_EQ(text("GreenDownScore"), "00 XP");
  EXPECT_EQ(text("TotalScore"), "00");
  EXPECT_EQ(text("BadgeName"), "No Badge");
  EXPECT_EQ(text("BadgeMessage"), "Your Objective is to become a Legendary Driver.");
  EXPECT_EQ(obj("BadgeContainer")->getComponent<vm::Image>()->sprite, "BadgeNone");
  EXPECT_FALSE(button("ResetGameButton").interactable);
}

// A score edited by hand still counts as saved, but its value reads as 0.
TEST_F(BadgeBoard, AScoreThatFailsItsCheckCountsAsZeroInTheTotal) {
  // Four scores of 9000. The altered one reads as 0, leaving 27000, within Perfectionist's 25000
  // to 27999; had the 20000 been accepted, the total of 47000 would have shown Legendary.
  saveTotal(36000);
  vm::PlayerPrefs::setInt("ScoreGreenKey", 20000);  // its digest no longer matches
  load("menu");
  frames(1);
  EXPECT_EQ(text("GreenUpScore"), "0");
  EXPECT_EQ(text("TotalScore"), "27000");
  EXPECT_EQ(text("BadgeName"), "Perfectionist Badge");
  EXPECT_TRUE(button("ResetGameButton").interactable);
}

TEST_F(BadgeBoard, TheResetForgetsTimerModeScoresOnlyAndGoesHomeWithoutTheSplash) {
  saveTotal(30000);
  game::CryptograpicEncryption::SetInt("ScorePurpleKeyFM", 5000);
  game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
  load("menu");
  // Waits out the eight-second splash of a first launch, since the menu's buttons can't be tapped
  // before it ends.
  seconds(8.1f);
  ASSERT_TRUE(tap("AchievementsBtn"));
  ASSERT_TRUE(tap("ResetGameButton"));
  EXPECT_EQ(scene(), 0);
  // The flag marks a return to the menu, which then appears after four seconds instead of eight.
  EXPECT_TRUE(game::MainMenu::isSplash);
  for (const char* k : kKeys) {
    EXPECT_FALSE(game::CryptograpicEncryption::HasKey(k)) << k;
    // The digest is stored under its own key beside the score, so the reset has to delete both.
    EXPECT_FALSE(game::CryptograpicEncryption::HasKey(std::string(k) + "_encryption_check"));
  }
  EXPECT_TRUE(game::CryptograpicEncryption::HasKey("ScorePurpleKeyFM"));
  EXPECT_TRUE(game::CryptograpicEncryption::HasKey("DNameKey"));
  EXPECT_EQ(text("BadgeName"), "No Badge");
}

}  // namespace
