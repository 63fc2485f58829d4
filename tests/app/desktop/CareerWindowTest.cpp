// A driver's career over launches of the real binary that share one data directory: the first
// name, each line finished in Timer Mode from a fresh launch through the menu (the autopilot
// drives), the badge board after the last line, Free Mode with its own unlocks, and the
// game-data reset. Between launches the store is read for exactly the keys the play wrote.
// Each stage starts from the store the stages before it leave (written here through the
// digest store), so that the stages run side by side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "SceneRects.h"
#include "WindowShots.h"
#include "engine/Engine.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"
#include "support/WindowDisplay.h"

namespace fs = std::filesystem;
using namespace window_test;
namespace pal = scenes::ui::palette;
namespace pk = game::prefkeys;
using CE = game::CryptograpicEncryption;

namespace {

// Seconds each line leaves the autopilot to finish from its button, with room to spare: the
// panel a run ends on stays up.
constexpr std::array<int, 4> kLevelSeconds = {1250, 1700, 1250, 1700};
const char* const kLevelButtons[] = {"Level1Button", "Level2Button", "Level3Button",
                                     "Level4Button"};

class CareerWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { scenes::registerAll(); }
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(vmtest::displayAvailable(why)) << why;
    dir_ = fs::temp_directory_path() / ("veldmark-career-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // One launch: the script's taps at sim's fixed frames for `seconds`, the named pictures on
  // the way and one at the end ("end").
  void launch(const std::string& script, double seconds,
              const std::vector<std::pair<double, std::string>>& shots = {}) {
    std::ofstream(dir_ / "launch.run") << script;
    std::string args = " --width 1280 --height 720 --ads none --autopilot --data-dir " +
                       (dir_ / "data").string() + " --input " + (dir_ / "launch.run").string() +
                       " --fast-forward " + std::to_string(seconds) + " --screenshot-after " +
                       std::to_string(seconds + vmtest::kDrawnBeforeShot) + " --screenshot " +
                       (dir_ / "end.png").string();
    for (const auto& [at, name] : shots)
      args += " --snapshot " + std::to_string(at) + ":" + (dir_ / (name + ".png")).string();
    const vmtest::CommandRun run = vmtest::runInWindow(args);
    ASSERT_EQ(run.code, 0) << run.out;
  }
  // A launch from the menu into line `level` of a mode, played to its end.
  void playLine(int level, const char* mode) {
    launch(std::string("9 tap PlayButton\n10 tap ") + mode + "\n11 tap " +
               kLevelButtons[level - 1] + "\n",
           kLevelSeconds[size_t(level - 1)]);
  }
  Png shot(const std::string& name) {
    Png p = readPng(dir_ / (name + ".png"));
    EXPECT_EQ(p.width, 1280) << name;
    return p;
  }

  // Every registry key present in the store, with its value as read through the digest check.
  std::map<std::string, std::string> stored() {
    std::map<std::string, std::string> keys;
    {
      vm::EngineConfig c;
      c.dataDir = dir_ / "data";
      vm::Engine e(c);
      CE::installKeys();
      for (const game::PrefKey& k : pk::kRegistry)
        if (CE::HasKey(k.key))
          keys[std::string(k.key)] = k.type == game::PrefType::Int
                                         ? std::to_string(CE::GetInt(k.key))
                                         : CE::GetString(k.key);
    }
    vmtest::resetGameStatics();
    return keys;
  }
  static std::set<std::string> names(const std::map<std::string, std::string>& keys) {
    std::set<std::string> out;
    for (const auto& [k, v] : keys) out.insert(k);
    return out;
  }

  // Writes `keys` into the store as the game would.
  void seed(const std::map<std::string, std::string>& keys) {
    {
      vm::EngineConfig c;
      c.dataDir = dir_ / "data";
      vm::Engine e(c);
      CE::installKeys();
      for (const game::PrefKey& k : pk::kRegistry) {
        const auto it = keys.find(std::string(k.key));
        if (it == keys.end()) continue;
        if (k.type == game::PrefType::Int)
          CE::SetInt(k.key, std::stoi(it->second));
        else
          CE::SetString(k.key, it->second);
      }
    }
    vmtest::resetGameStatics();
  }

  fs::path dir_;
};

// The store as a career leaves it: the name, then the Timer Mode lines before `timerLines`
// finished (with their unlocks), then the Free Mode lines before `freeLines`.
std::map<std::string, std::string> careerStore(int timerLines, int freeLines = 0) {
  std::map<std::string, std::string> keys = {{"DNameKey", "Mara"}, {"LBKey", "LBAch"}};
  const std::array<int, 4> timerScores = {5800, 8800, 5900, 8200};
  const std::array<int, 4> freeScores = {6200, 9000, 6100, 8400};
  const std::array<std::pair<const char*, const char*>, 3> unlocks = {
      {{"gotoL2", "L1Completed"}, {"gotoL3", "L2Completed"}, {"gotoL4", "L3Completed"}}};
  for (int l = 0; l < timerLines; ++l) {
    keys[std::string(pk::kTimerModeScores[size_t(l)])] = std::to_string(timerScores[size_t(l)]);
    if (l < 3) keys[unlocks[size_t(l)].first] = unlocks[size_t(l)].second;
  }
  for (int l = 0; l < freeLines; ++l)
    keys[std::string(pk::kFreeModeScores[size_t(l)])] = std::to_string(freeScores[size_t(l)]);
  return keys;
}

// Columns of the rect holding gold text: how wide the level-complete headline is drawn. An
// unlock message covers more than 300 columns, a praise word fewer than 250.
int goldWidth(const Png& p, vm::Rect r) {
  const Rgb gold = rgbOf(pal::kGold);
  int columns = 0;
  for (int x = int(r.x); x < int(r.xMax()); ++x) {
    bool any = false;
    for (int y = int(r.y); y < int(r.yMax()) && !any; ++y)
      any = p.at(float(x), float(y)).distance(gold) <= 90;
    columns += any;
  }
  return columns;
}

// The line buttons of the selection that show open (their line's colour, no padlock).
std::vector<bool> openLines(const Png& p, Rects& select) {
  std::vector<bool> open;
  for (const char* b : kLevelButtons)
    open.push_back(p.share(inner(select(b)), rgbOf(pal::kPurple)) +
                       p.share(inner(select(b)), rgbOf(pal::kGreen)) >
                   0.5f);
  return open;
}

TEST_F(CareerWindow, AFirstLaunchNamesTheDriverAndFinishesPurpleLineUp) {
  Rects level("L1"), select("select");
  const vm::Rect headline = level("LevelCompleteMessage");
  launch(
      "9 tap DriverNameInput\n9.3 type Mara\n9.6 tap SubmitNameButton\n14 tap PlayButton\n"
      "15 tap TimerModeButton\n15.5 tap BackToModeButton\n16 tap FreeModeButton\n"
      "16.5 tap BackToModeButton\n17 tap TimerModeButton\n18 tap Level1Button\n",
      1260, {{15.3, "timer0"}, {16.3, "free0"}});
  EXPECT_EQ(openLines(shot("timer0"), select), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(openLines(shot("free0"), select), (std::vector<bool>{true, false, false, false}));
  auto keys = stored();
  EXPECT_EQ(names(keys), (std::set<std::string>{"DNameKey", "LBKey", "ScorePurpleKey", "gotoL2"}));
  EXPECT_EQ(keys["DNameKey"], "Mara");
  EXPECT_EQ(keys["LBKey"], "LBAch");
  EXPECT_EQ(keys["gotoL2"], "L1Completed");
  EXPECT_GT(std::stoi(keys["ScorePurpleKey"]), 0);
  const Png end = shot("end");
  EXPECT_GT(goldWidth(end, headline), 300) << "not \"GREEN LINE UP UNLOCKED\"";
  EXPECT_GT(end.share(inner(level("NextLevelButton")), rgbOf(pal::kGo)), 0.4f);
}

// Each later line from a fresh launch: it opens in Timer Mode only, and its completion unlocks
// the next one; after the last, the badge board stands, earned by the four scores' total.
class CareerTimerLine : public CareerWindow, public ::testing::WithParamInterface<int> {};

TEST_P(CareerTimerLine, OpensInTimerModeOnlyAndUnlocksTheNext) {
  const int l = GetParam();
  Rects level("L1"), select("select");
  const vm::Rect headline = level("LevelCompleteMessage");
  const char* progress[] = {"gotoL3", "gotoL4"};
  const char* scoreKeys[] = {"ScoreGreenKey", "ScorePurpleDownKey", "ScoreGreenDownKey"};
  const auto before = careerStore(l - 1);
  seed(before);
  launch(
      "9 tap PlayButton\n10 tap FreeModeButton\n10.5 tap BackToModeButton\n11 tap "
      "TimerModeButton\n12 tap " +
          std::string(kLevelButtons[l - 1]) + "\n",
      kLevelSeconds[size_t(l - 1)] + 1, {{10.3, "free"}, {11.5, "timer"}});
  std::vector<bool> expectTimer(4, false), expectFree = {true, false, false, false};
  for (int i = 0; i < l; ++i) expectTimer[size_t(i)] = true;
  EXPECT_EQ(openLines(shot("timer"), select), expectTimer);
  EXPECT_EQ(openLines(shot("free"), select), expectFree);
  auto keys = stored();
  auto expected = names(before);
  expected.insert(scoreKeys[l - 2]);
  if (l < 4) expected.insert(progress[l - 2]);
  EXPECT_EQ(names(keys), expected);
  EXPECT_GT(std::stoi(keys[scoreKeys[l - 2]]), 0);
  for (const auto& [k, v] : before) EXPECT_EQ(keys[k], v) << k << " changed";
  if (l < 4) {
    EXPECT_GT(goldWidth(shot("end"), headline), 300) << "no unlock message";
    return;
  }
  Rects board("L4");
  const Png end = shot("end");
  int total = 0;
  for (std::string_view k : pk::kTimerModeScores) total += std::stoi(keys[std::string(k)]);
  // Veteran is earned at 22000 or less; above 23599 the badges build up from Rookie.
  const std::array<int, 4> from = {23600, 25000, 28000, 34200};
  const char* badges[] = {"RookieBadge", "PerfectionistBadge", "MasterBadge", "LegendaryBadge"};
  for (size_t i = 0; i < from.size(); ++i)
    EXPECT_EQ(end.share(inner(board(badges[i])), rgbOf(pal::kPurple)) > 0.5f, total >= from[i])
        << badges[i] << " at a total of " << total;
  EXPECT_EQ(end.share(inner(board("VeteranBadge")), rgbOf(pal::kPurple)) > 0.5f,
            total <= 22000 || total >= 23600)
      << "Veteran at a total of " << total;
}

INSTANTIATE_TEST_SUITE_P(Lines, CareerTimerLine, ::testing::Values(2, 3, 4));

// Free Mode: its own keys and unlocks; the Timer Mode scores stay as they were.
class CareerFreeLine : public CareerWindow, public ::testing::WithParamInterface<int> {};

TEST_P(CareerFreeLine, HasItsOwnKeyAndLeavesTheTimerModeScores) {
  const int l = GetParam();
  Rects level("L1");
  const vm::Rect headline = level("LevelCompleteMessage");
  const auto timerKeys = careerStore(4);
  seed(careerStore(4, l - 1));
  playLine(l, "FreeModeButton");
  const auto keys = stored();
  EXPECT_EQ(keys.size(), timerKeys.size() + size_t(l));
  EXPECT_GT(std::stoi(keys.at(std::string(pk::kFreeModeScores[size_t(l - 1)]))), 0);
  for (const auto& [k, v] : timerKeys) EXPECT_EQ(keys.at(k), v) << k << " changed";
  const int width = goldWidth(shot("end"), headline);
  EXPECT_GT(width, 100) << "no headline";
  EXPECT_LT(width, 250) << "Free Mode shows the praise word";
}

INSTANTIATE_TEST_SUITE_P(Lines, CareerFreeLine, ::testing::Values(1, 2, 3, 4));

// The store as the reset leaves a whole career's: everything but the Timer Mode scores.
std::map<std::string, std::string> afterTheReset() {
  std::map<std::string, std::string> keys = careerStore(4, 4);
  for (std::string_view k : pk::kTimerModeScores) keys.erase(std::string(k));
  return keys;
}

// The reset from the badge board takes the Timer Mode scores only.
TEST_F(CareerWindow, TheResetTakesTheTimerModeScoresOnly) {
  const auto all = careerStore(4, 4);
  seed(all);
  launch("8.5 tap AchievementsBtn\n9.5 tap ResetGameButton\n", 12);
  auto keys = stored();
  for (std::string_view k : pk::kTimerModeScores) EXPECT_EQ(keys.count(std::string(k)), 0u) << k;
  EXPECT_EQ(keys.size(), all.size() - pk::kTimerModeScores.size());
  EXPECT_EQ(keys["DNameKey"], "Mara");
  EXPECT_EQ(keys, afterTheReset());
}

// The next launch after the reset, from the store it leaves: the greeting, no reset offered,
// and the lines open as the Free Mode scores alone open them.
TEST_F(CareerWindow, AfterTheResetOnlyFreeModeKeepsItsLines) {
  Rects select("select"), menu("menu");
  seed(afterTheReset());
  launch(
      "8.5 tap AchievementsBtn\n9.5 tap BadgeBoardCloseButton\n10 tap PlayButton\n"
      "11 tap TimerModeButton\n12 tap BackToModeButton\n12.5 tap FreeModeButton\n",
      14, {{9.2, "board"}, {8.2, "greeting"}, {11.5, "timer"}, {13.5, "free"}});
  EXPECT_GT(shot("greeting").share(menu("Greeting"), rgbOf(pal::kGold), 90), 0.02f);
  EXPECT_LT(shot("board").share(inner(menu("ResetGameButton")), rgbOf(pal::kDanger)), 0.2f)
      << "the reset is offered with no scores to reset";
  EXPECT_EQ(openLines(shot("timer"), select), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(openLines(shot("free"), select), (std::vector<bool>{true, true, true, true}));
}

}  // namespace
