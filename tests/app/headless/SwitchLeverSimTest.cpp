// L1's first switch point played by the real binary from the bundled script's opening, with the
// lever held at each value: only its ends (0.2 and 0.8 included) keep the train on the track.
// Left at full throttle past it, the train reaches the next platform far too fast.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Command.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The first station's stop and the run to L1's first switch point, the lever held at `lever`
// ("" leaves it at rest) until past the switch point.
std::string openingWithLever(const std::string& lever) {
  std::ifstream in(fs::path(VELDMARK_SOURCE_DIR) / "scripts" / "l1-complete.run");
  std::string out;
  const std::string action = " lever ";
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find(action);
    if (at == std::string::npos || line[0] == '#') {
      out += line + "\n";
      continue;
    }
    const bool release = line.substr(at + action.size()) == "release";
    if (!lever.empty()) out += line.substr(0, at) + action + (release ? "release" : lever) + "\n";
    if (release) break;  // past the first switch point
  }
  return out;
}

nlohmann::json simResult(const vmtest::TempDir& dir, const std::string& script, int seconds,
                         const std::string& ads = "ready") {
  const fs::path file = dir.write("lever.run", script);
  fs::remove_all(dir.path / "data");
  const std::string cmd = std::string(VELDMARK_BINARY) +
                          " sim --level 1 --seed 28 --fps 60 --json --seconds " +
                          std::to_string(seconds) + " --ads " + ads + " --input " + file.string() +
                          " --data-dir " + (dir.path / "data").string();
  const vmtest::CommandRun r = vmtest::runCommand(cmd);
  EXPECT_EQ(0, r.code) << r.out;
  return r.code == 0 ? nlohmann::json::parse(r.out)["result"] : nlohmann::json{};
}

struct LeverCase {
  const char* lever;
  bool derails;
};

TEST(SwitchLeverSim, OnlyTheLeversEndsKeepTheTrainOnTheTrack) {
  const LeverCase cases[] = {{"0.2", false}, {"0.8", false},  {"0", false},
                             {"1", false},   {"0.19", false}, {"", true},
                             {"0.5", true},  {"0.21", true},  {"0.79", true}};
  vmtest::TempDir dir("veldmark-lever");
  for (const LeverCase& c : cases) {
    SCOPED_TRACE(std::string("lever ") + (*c.lever ? c.lever : "at rest"));
    // Stopped just past the switch point: the next platform is not reached.
    const auto result = simResult(dir, openingWithLever(c.lever), 92);
    if (!c.derails) {
      EXPECT_EQ("running", result["state"]) << result;
      EXPECT_TRUE(result["outcomes"].empty()) << result;
      continue;
    }
    EXPECT_EQ("derailed", result["state"]) << result;
    ASSERT_EQ(1u, result["outcomes"].size()) << result;
    // L1's scene flags its derailments as the work zone's.
    EXPECT_EQ("Train Derailed, Max Speed Should be  15 KMPH", result["outcomes"][0]["message"]);
    EXPECT_EQ(0, result["failures"]) << "a derailment is not counted as a failure";
  }
}

// A crash is one of the run's failures: the resume offer while a video is ready, the retry
// without one.
TEST(SwitchLeverSim, RunningIntoTheNextPlatformCountsAsAFailure) {
  vmtest::TempDir dir("veldmark-crash");
  for (const std::string ads : {"ready", "none"}) {
    SCOPED_TRACE(ads);
    const auto result = simResult(dir, openingWithLever("1"), 110, ads);
    EXPECT_EQ("crashed", result["state"]) << result;
    EXPECT_EQ(1, result["failures"]) << result;
    ASSERT_EQ(1u, result["outcomes"].size()) << result;
    EXPECT_EQ("crashed", result["outcomes"][0]["kind"]);
    EXPECT_EQ(ads == "ready" ? "resume" : "game_over", result["outcomes"][0]["offer"]);
  }
}

}  // namespace
