// Each level driven lawfully in Timer Mode from its first station to its completion volume:
// every switch point and the work site passed with the lever held, every stop made at a
// creep, the doors opened when offered and closed once the boarding group is aboard and the
// child back. The inputs are written as the run scripts scripts/l<N>-complete.run, which
// `veldmark sim` replays (tests/app/headless); tools/make-run-scripts writes them anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Drive.h"
#include "LevelRun.h"
#include "app/headless/RunRecords.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/ScoreManager.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/route/RunOutcome.h"
#include "game/speed/SpeedLimit.h"
#include "game/speed/TriggerCol.h"
#include "game/station/BabyFunny.h"
#include "scenes/builders/HudNames.h"

namespace {

namespace fs = std::filesystem;
using scenario::LevelRun;

constexpr float kFrame = 1.0f / 60;  // the rate `sim` replays the scripts at
constexpr float kDepartThrottle = 0.3f;
constexpr std::string_view kSeedLine = "# seed ";
constexpr std::uint64_t kSeedsTried = 5000;

fs::path scriptOf(int level) {
  return fs::path(VELDMARK_SOURCE_DIR) / "scripts" /
         ("l" + std::to_string(level) + "-complete.run");
}

std::string header(int level) {
  std::ostringstream h;
  h << "# L" << level << " in Timer Mode from its first station to its completion volume, every\n"
    << "# switch point and the work site passed with the lever held, every stop worked. Written\n"
    << "# by tools/make-run-scripts at 60 fps, under a seed that draws no child-and-toy event;\n"
    << "# replay with veldmark sim --level " << level
    << " --seed <the seed> --fps 60 --seconds <last time + 30> --input <this>\n";
  return h.str();
}

// The script's action lines, comments left out.
std::vector<std::string> actionsIn(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

// The seed a script was written under ("# seed N" in its header); 1 without one.
std::uint64_t seedOf(const fs::path& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(kSeedLine, 0) == 0) return std::stoull(line.substr(kSeedLine.size()));
  return 1;
}

enum class Drive { Completed, ChildEvent, Failed };

// Every stop worked, then away from the last platform at a gentle speed to the end of the
// line. In Timer Mode the leg's clock runs on while a player waits for the child of the
// child-and-toy event to come back, past the allowance: a run where the event is drawn ends
// there, and the scripts are written under a seed that draws none.
Drive driveWholeLevel(LevelRun& run) {
  for (const auto& station : run.line.stations) {
    SCOPED_TRACE(station.name);
    if (!scenario::driveToNextStop(run, 200, scenario::DriveStyle::AgainstClock).stopped) {
      ADD_FAILURE() << "never stopped; at chainage " << run.chainage();
      return Drive::Failed;
    }
    if (game::BabyFunny::babyCount > 0) return Drive::ChildEvent;
    if (scenario::tapWhenUsable(run, "DoorOpenButton") <= 0 ||
        !run.runUntil([] { return game::TriggerCol::isYellowCol; }, 60) ||
        scenario::tapWhenUsable(run, "DoorCloseButton") <= 0) {
      ADD_FAILURE() << "the stop could not be worked; time up: " << game::cTimer::timeUpReward;
      return Drive::Failed;
    }
  }
  if (!run.runUntil([&] { return run.usable("Throttle"); }, 20)) return Drive::Failed;
  run.dragThrottle(kDepartThrottle);
  if (!run.runUntil([&] { return !game::runOutcomes(run.engine.events()).empty(); }, 60)) {
    ADD_FAILURE() << "never reached the completion volume; at " << run.chainage();
    return Drive::Failed;
  }
  return Drive::Completed;
}

// What a completed run shows, and its inputs against the committed script (or written as it).
void check(LevelRun& run, int level, const std::vector<std::string>& script, std::uint64_t seed,
           bool writing) {
  const auto stops = app::stopRecords(run.engine.events());
  ASSERT_EQ(run.line.stations.size(), stops.size());
  for (size_t k = 0; k + 1 < stops.size(); ++k)
    EXPECT_EQ("Passenger Boarded", stops[k].verdict) << stops[k].station;
  EXPECT_EQ("Passenger Deboarded", stops.back().verdict) << "the last stop lets everyone off";
  const std::vector<game::RunOutcomeRecord> outcomes = game::runOutcomes(run.engine.events());
  ASSERT_EQ(1u, outcomes.size());
  const game::RunOutcomeRecord& end = outcomes[0];
  EXPECT_EQ(game::RunResult::LevelComplete, end.kind);
  const std::string_view key = game::prefkeys::kTimerModeScores[static_cast<size_t>(level - 1)];
  EXPECT_EQ(key, end.key);
  EXPECT_EQ(game::ScoreManager::score, game::CryptograpicEncryption::GetInt(key));
  // The last station of a line may have shown the lever prompt; it goes with the controls.
  EXPECT_FALSE(run.find(scenes::hud::kSwitchTrackPrompt));
  // Half a second of game time later, the interstitial.
  run.run(1);
  const std::vector<std::string> log = vm::Debug::lines();
  EXPECT_EQ(1, std::count(log.begin(), log.end(), "Showing Ad: Interstitial_Android"));

  if (writing) {
    std::ofstream out(scriptOf(level));
    out << header(level) << kSeedLine << seed << '\n';
    for (const std::string& line : script) out << line << '\n';
  } else {
    EXPECT_EQ(actionsIn(scriptOf(level)), script)
        << "the driving changed: tools/make-run-scripts writes the scripts anew";
  }

  // The panel's next-level button opens the next line; the last level ends on the badge board.
  if (level < 4) {
    EXPECT_TRUE(run.find("LevelCompletePanel"));
    run.tap("NextLevelButton");
    run.step();
    EXPECT_EQ(level + 2, run.engine.scenes().activeSceneIndex());
  } else {
    EXPECT_FALSE(run.find("LevelCompletePanel"));
    EXPECT_TRUE(run.find("BadgeBoard"));
    // The board is filled anew once the score is saved: it shows the run just driven.
    const vm::GameObject* line = run.find("GreenDownScore");
    ASSERT_TRUE(line);
    EXPECT_EQ(std::to_string(game::ScoreManager::score), line->getComponent<vm::Text>()->text);
  }
}

class WholeLevel : public ::testing::TestWithParam<int> {};

TEST_P(WholeLevel, DrivenLawfullyToItsEndSavesTheScoreAndUnlocksTheNext) {
  const int level = GetParam();
  const bool writing = std::getenv("VELDMARK_WRITE_RUN_SCRIPTS") != nullptr;
  // Writing, the search starts from the seed given as the variable's value (default 1).
  std::uint64_t seed =
      writing ? std::max<std::uint64_t>(
                    1, std::strtoull(std::getenv("VELDMARK_WRITE_RUN_SCRIPTS"), nullptr, 10))
              : seedOf(scriptOf(level));
  for (;; ++seed) {
    std::vector<std::string> script;
    LevelRun::Options o;
    o.seed = seed;
    o.frame = kFrame;
    o.script = &script;
    LevelRun run(level, o);
    const Drive drive = driveWholeLevel(run);
    if (drive == Drive::ChildEvent && writing && seed < kSeedsTried) continue;
    ASSERT_EQ(Drive::Completed, drive) << "seed " << seed;
    check(run, level, script, seed, writing);
    return;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevel, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "L" + std::to_string(info.param); });

}  // namespace
