// The run scripts that drive each level from its first station to its end, replayed by the
// real binary: the level completes, every stop before the last is "Passenger Boarded", nothing
// derails or crashes, and the summary lists the score key and the progress key as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "support/Command.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
  int level;
  const char* scoreKey;
  const char* progressKey;  // empty on the last level
  const char* progressValue;
  const char* headline;  // on a first completion
};

void PrintTo(const Expected& e, std::ostream* os) {
  *os << "L" << e.level;
}

constexpr Expected kLevels[] = {
    {1, "ScorePurpleKey", "gotoL2", "L1Completed", "GREEN LINE UP UNLOCKED"},
    {2, "ScoreGreenKey", "gotoL3", "L2Completed", "PURPLE LINE DOWN UNLOCKED"},
    {3, "ScorePurpleDownKey", "gotoL4", "L3Completed", "GREEN LINE DOWN UNLOCKED"},
    {4, "ScoreGreenDownKey", "", "", "EXCELENT!"},
};

// Seconds the script needs (its last action; the completion volume follows soon after) and
// the seed it was written under ("# seed N").
struct ScriptInfo {
  double lastTime = 0;
  std::string seed = "1";
};

ScriptInfo infoOf(const fs::path& script) {
  std::ifstream in(script);
  ScriptInfo info;
  const std::string seedLine = "# seed ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(seedLine, 0) == 0) info.seed = line.substr(seedLine.size());
    if (!line.empty() && line[0] != '#') info.lastTime = std::stod(line);
  }
  return info;
}

class CompleteRunScript : public ::testing::TestWithParam<Expected> {};

TEST_P(CompleteRunScript, ReplaysToTheLevelsEnd) {
  const Expected& e = GetParam();
  const fs::path script =
      fs::path(VELDMARK_SOURCE_DIR) / "scripts" / ("l" + std::to_string(e.level) + "-complete.run");
  const fs::path data =
      fs::temp_directory_path() /
      ("veldmark-complete-" + std::to_string(getpid()) + "-" + std::to_string(e.level));
  fs::remove_all(data);
  const ScriptInfo info = infoOf(script);
  const std::string cmd = std::string(VELDMARK_BINARY) + " sim --level " + std::to_string(e.level) +
                          " --seed " + info.seed + " --fps 60 --seconds " +
                          std::to_string(static_cast<int>(info.lastTime) + 120) + " --input " +
                          script.string() + " --json --data-dir " + data.string();
  const vmtest::CommandRun r = vmtest::runCommand(cmd);
  fs::remove_all(data);
  ASSERT_EQ(0, r.code) << r.out;
  const auto j = nlohmann::json::parse(r.out);

  const auto& stops = j["stops"];
  ASSERT_EQ(j["stations"].size(), stops.size());
  for (size_t k = 0; k + 1 < stops.size(); ++k)
    EXPECT_EQ("Passenger Boarded", stops[k]["verdict"]) << stops[k]["station"];
  ASSERT_EQ(1u, j["result"]["outcomes"].size()) << j["result"];
  const auto& end = j["result"]["outcomes"][0];
  EXPECT_EQ("level_complete", end["kind"]);
  EXPECT_EQ(e.scoreKey, end["key"]);
  EXPECT_EQ(e.headline, end["message"]);
  EXPECT_EQ(j["score"], end["value"]);
  EXPECT_EQ(j["score"], j["saved"][e.scoreKey]) << "read back through the digest check";
  if (*e.progressKey) {
    EXPECT_EQ(e.progressValue, j["saved"][e.progressKey]);
  }
}

// Into the first platform at 30 km/h: the summary says the train crashed and the video offer
// was shown, with the time.
TEST(RunResult, ACrashAtAPlatformIsReportedWithTheOfferShown) {
  const fs::path data = fs::temp_directory_path() / ("veldmark-crash-" + std::to_string(getpid()));
  const fs::path script = data / "crash.run";
  fs::create_directories(data);
  std::ofstream(script) << "20 throttle 0.3\n";
  const vmtest::CommandRun r =
      vmtest::runCommand(std::string(VELDMARK_BINARY) + " sim --level 1 --seconds 60 --input " +
                         script.string() + " --json --data-dir " + data.string());
  fs::remove_all(data);
  ASSERT_EQ(0, r.code) << r.out;
  const auto j = nlohmann::json::parse(r.out);
  ASSERT_EQ(1u, j["result"]["outcomes"].size()) << j["result"];
  EXPECT_EQ("crashed", j["result"]["outcomes"][0]["kind"]);
  EXPECT_EQ("resume", j["result"]["outcomes"][0]["offer"]);
  EXPECT_GT(j["result"]["outcomes"][0]["time"].get<double>(), 20);
  EXPECT_TRUE(j["saved"].empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, CompleteRunScript, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "L" + std::to_string(info.param.level); });

}  // namespace
