// The shipped run script through the real binary: L1 to its first station, the doors worked,
// the verdict scored and the train away again, as the headless summary reports it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

vmtest::CommandRun runSim(const std::string& args) {
  return vmtest::runCommand(std::string(VELDMARK_BINARY) + " sim " + args + " 2>/dev/null");
}

// The time the source was first played, or -1.
double firstPlay(const nlohmann::json& sounds, const std::string& source) {
  for (const auto& s : sounds)
    if (s["source"] == source && s["action"] == "play") return s["time"].get<double>();
  return -1;
}
bool playedBetween(const nlohmann::json& sounds, const std::string& source, double from,
                   double to) {
  for (const auto& s : sounds)
    if (s["source"] == source && s["action"] == "play" && s["time"].get<double>() >= from &&
        s["time"].get<double>() <= to)
      return true;
  return false;
}
double firstPlayOfList(const nlohmann::json& sounds, const std::string& list) {
  for (const auto& s : sounds) {
    const std::string name = s["source"];
    if (name.rfind(list, 0) == 0 && name.size() == list.size() + 1 && s["action"] == "play")
      return s["time"].get<double>();
  }
  return -1;
}

TEST(FirstStopRun, DrivesL1ToItsFirstStationWorksTheDoorsAndDeparts) {
  const fs::path data =
      fs::temp_directory_path() / ("veldmark-first-stop-" + std::to_string(getpid()));
  fs::create_directories(data);
  const std::string script = std::string(VELDMARK_SOURCE_DIR) + "/scripts/l1-first-stop.run";
  const vmtest::CommandRun r = runSim("--level 1 --fps 60 --seconds 100 --input " + script +
                                      " --json --data-dir " + data.string());
  fs::remove_all(data);
  ASSERT_EQ(r.code, 0) << r.out;
  const nlohmann::json j = nlohmann::json::parse(r.out);

  ASSERT_EQ(j["stops"].size(), 1u) << j["stops"].dump();
  const auto& stop = j["stops"][0];
  EXPECT_EQ(stop["station"], j["stations"][0]);
  EXPECT_LE(stop["arrival_readout"].get<int>(), 5);  // slow enough for the platform check
  ASSERT_TRUE(stop["doors_opened_at"].is_number());
  ASSERT_TRUE(stop["doors_closed_at"].is_number());
  const double arrived = stop["arrived_at"], opened = stop["doors_opened_at"],
               closed = stop["doors_closed_at"];
  EXPECT_LT(arrived, opened);
  EXPECT_LT(opened, closed);
  EXPECT_EQ(stop["verdict"], "Passenger Boarded");

  // Announced on the way in; the door clips around the stop.
  const auto& sounds = j["sounds"];
  const double announced = firstPlay(sounds, "NextStationEnglish");
  EXPECT_GE(announced, 0);
  EXPECT_LT(announced, arrived);
  EXPECT_GT(firstPlay(sounds, "brellow"), announced);
  EXPECT_TRUE(playedBetween(sounds, "stationAmb", arrived - 0.1, opened));
  EXPECT_NEAR(firstPlay(sounds, "DOS"), opened, 0.1);
  EXPECT_GT(firstPlayOfList(sounds, "standAway"), opened);
  EXPECT_GT(firstPlayOfList(sounds, "plzStandAway"), closed);
  // No crash on the way.
  EXPECT_LT(firstPlayOfList(sounds, "GameOverSounds"), 0);

  // The first 60 stretch kept, the station reached, the boarding, and the next 60 stretch.
  const auto& judged = j["judgements"];
  ASSERT_EQ(judged.size(), 4u) << judged.dump();
  const char* reasons[] = {"60 Speed Limit", "Reached Station on Time", "Passenger Boarded",
                           "60 Speed Limit"};
  const int amounts[] = {100, 200, 100, 100};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(judged[i]["sr"], reasons[i]) << i;
    EXPECT_EQ(judged[i]["amount"], amounts[i]) << i;
  }
  EXPECT_NEAR(judged[1]["time"].get<double>(), arrived, 0.1);
  EXPECT_GT(judged[2]["time"].get<double>(), closed);
  EXPECT_EQ(j["score"], 500);

  // Away again: moving at the end of the run.
  EXPECT_GT(std::stoi(j["readout"].get<std::string>()), 0);
}

}  // namespace
