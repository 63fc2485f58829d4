#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/RouteKnowledge.h"
#include "app/headless/PlayOptions.h"
#include "app/headless/RunRecords.h"
#include "app/headless/RunScript.h"
#include "app/headless/RunScriptWriter.h"
#include "app/headless/ScriptDriver.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "scenes/builders/Registry.h"
#include "scenes/lines/LineFile.h"
#include "support/Command.h"
#include "support/GameStatics.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using TempDir = vmtest::TempDir;

nlohmann::ordered_json drive(int level, const fs::path& dataDir, const fs::path& record = {},
                             const std::string& mode = "timer", std::uint64_t seed = 1) {
  app::SimOptions o;
  o.level = level;
  o.play.mode = mode;
  o.seed = seed;
  o.autopilot = true;
  o.seconds = app::kAutopilotSeconds;
  o.dataDir = dataDir;
  o.recordFile = record;
  return app::runSim(o);
}

// What a replay must give back exactly.
nlohmann::ordered_json outcome(const nlohmann::ordered_json& run) {
  return {{"stops", run["stops"]}, {"judgements", run["judgements"]}, {"score", run["score"]}};
}

}  // namespace

// The route as the autopilot reads it plans a creep over every platform check, a speed under
// every limit, and a lever hold over every switch point, on all four lines.
TEST(RouteKnowledge, EveryCheckLimitAndSwitchPointOfEveryLineIsPlannedFor) {
  using app::autopilot::RouteKnowledge;
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE("L" + std::to_string(level));
    const scenes::lines::Line line = scenes::lines::loadBuiltinLine(level);
    const RouteKnowledge k = RouteKnowledge::of(line);
    ASSERT_EQ(k.stations.size(), line.stations.size());
    for (size_t i = 0; i < k.stations.size(); ++i) {
      EXPECT_LE(k.allowedAt(k.stations[i].check, i).now, 5) << k.stations[i].name;
      EXPECT_LT(k.stations[i].volume, k.stations[i].check);
    }
    for (const scenes::lines::Zone& z : line.zones) {
      const float mid = RouteKnowledge::meetAt(z.from < 0 ? z.to / 2 : (z.from + z.to) / 2);
      EXPECT_LE(k.allowedAt(mid, k.stations.size()).now, static_cast<float>(z.limit) - 3)
          << z.limit << " zone at " << z.from;
    }
    for (const scenes::lines::SwitchPoint& p : line.switches)
      EXPECT_NE(k.leverHoldAt(RouteKnowledge::meetAt(p.chainage)), nullptr) << p.name;
    for (const scenes::lines::WorkZone& w : line.work)
      EXPECT_NE(k.leverHoldAt(RouteKnowledge::meetAt(w.workSite)), nullptr);
  }
}

// Each of the four lines driven to its end in both modes, with no offence and no failure, and
// the line's key saved with the score; one run a case, every fact of it checked from that run.
// In Timer Mode a child still out after its toy when the leg is nearly up is left behind rather
// than the run lost: the only loss allowed there.
namespace {

struct LevelCase {
  int level;
  const char* mode;
  std::uint64_t seed;
  int score;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "L" << c.level << " " << c.mode << " seed " << c.seed;
}

class AutopilotLevel : public ::testing::TestWithParam<LevelCase> {};

// L1 in either mode: every station, every arrival at the creep, every stop boarded (the last one
// deboarded), nothing lost, and the level's score saved under its key. In Timer Mode the seed is
// one that draws no child-and-toy event: waiting that out outlasts a leg's allowance.
void expectEveryL1StopBoarded(const nlohmann::ordered_json& run, const std::string& mode) {
  const auto& stops = run["stops"];
  ASSERT_EQ(stops.size(), run["stations"].size());
  for (size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(stops[i]["station"].get<std::string>());
    EXPECT_EQ(stops[i]["station"], run["stations"][i]);
    EXPECT_GE(stops[i]["arrival_readout"].get<int>(), 4);
    EXPECT_LE(stops[i]["arrival_readout"].get<int>(), 5);
    EXPECT_EQ(stops[i]["verdict"],
              i + 1 < stops.size() ? "Passenger Boarded" : "Passenger Deboarded");
  }
  for (const auto& j : run["judgements"]) EXPECT_EQ(j["gl"], "Gained") << j["sr"];
  EXPECT_EQ(run["result"]["state"], "level_complete");
  // Sixteen boardings at 100, fifteen arrivals on time at 200, and the limits kept.
  EXPECT_EQ(run["score"], 6200);
  EXPECT_EQ(run["saved"][mode == "free" ? "ScorePurpleKeyFM" : "ScorePurpleKey"], 6200);
}

}  // namespace

TEST_P(AutopilotLevel, CompletesTheLevelAndSavesItsScore) {
  const LevelCase& c = GetParam();
  TempDir dir;
  const auto run = drive(c.level, dir.path, {}, c.mode, c.seed);
  ASSERT_EQ(run["result"]["outcomes"].size(), 1u) << run["result"];
  const auto& done = run["result"]["outcomes"][0];
  EXPECT_EQ(done["kind"], "level_complete");
  EXPECT_EQ(run["result"]["failures"], 0);
  EXPECT_EQ(run["licence"]["holes"], 0);
  EXPECT_TRUE(run["timer"]["time_ups"].empty()) << run["timer"];
  EXPECT_EQ(run["stops"].size(), run["stations"].size());
  for (const auto& j : run["judgements"]) {
    if (j["gl"] == "Gained") continue;
    EXPECT_EQ(std::string(c.mode) + " " + j["sr"].get<std::string>(), "timer Baby Not Boarded");
  }
  const std::string key = done["key"];
  EXPECT_EQ(run["saved"][key], done["value"]);
  EXPECT_EQ(done["value"], run["score"]);
  EXPECT_EQ(run["score"], c.score);
  if (c.level == 1) expectEveryL1StopBoarded(run, c.mode);
}

// One case a test, so that ctest drives the eight runs side by side.
INSTANTIATE_TEST_SUITE_P(
    EveryLevelInBothModes, AutopilotLevel,
    ::testing::Values(LevelCase{1, "free", 1, 6200}, LevelCase{2, "free", 1, 9000},
                      LevelCase{3, "free", 1, 6100}, LevelCase{4, "free", 1, 8400},
                      LevelCase{1, "timer", 28, 6200}, LevelCase{2, "timer", 225, 9000},
                      LevelCase{3, "timer", 1, 5900}, LevelCase{4, "timer", 1044, 8400}),
    [](const ::testing::TestParamInfo<LevelCase>& p) {
      return "L" + std::to_string(p.param.level) + "_" + p.param.mode;
    });

// In Timer Mode under a seed whose child runs after its toy at Corrindel Town, waiting for the
// child would outlast the leg: the doors close as the clock runs out, the child is left behind
// (its 100 lost) and the run goes on to the end with no time-up. What the autopilot did, written
// as a run script and played back by sim, gives the same stops, judgements and score.
TEST(Autopilot, LeavesTheChildBehindRatherThanRunOutOfTimeAndItsRecordingReplays) {
  TempDir dir;
  const fs::path script = dir.path / "l1.run";
  const auto run = drive(1, dir.path, script, "timer", 1);
  {
    SCOPED_TRACE("the child left behind");
    EXPECT_EQ(run["result"]["state"], "level_complete");
    EXPECT_EQ(run["result"]["failures"], 0);
    EXPECT_TRUE(run["timer"]["time_ups"].empty());
    ASSERT_EQ(run["stops"].size(), run["stations"].size());
    EXPECT_EQ(run["stops"][1]["verdict"], "Baby Not Boarded");
    std::vector<std::string> lost;
    for (const auto& j : run["judgements"])
      if (j["gl"] != "Gained") lost.push_back(j["sr"]);
    EXPECT_EQ(lost, std::vector<std::string>{"Baby Not Boarded"});
    EXPECT_EQ(run["score"], 6000);
  }
  SCOPED_TRACE("the recording replayed");
  ASSERT_TRUE(fs::exists(script));
  app::SimOptions o;
  o.level = 1;
  o.seconds = run["game_time"].get<double>() + 1;
  o.inputFile = script.string();
  o.dataDir = dir.path;
  const auto replayed = app::runSim(o);
  EXPECT_EQ(outcome(replayed), outcome(run));
}

// The same seed, level, fps and script (or the autopilot) give byte-identical summaries, run
// after run, in separate processes. Timer Mode under the seed the whole-level script was written
// for, so both drives finish the line.
TEST(Autopilot, SameRunTwiceGivesByteIdenticalJson) {
  const std::string drivers[] = {
      " --autopilot",
      " --seconds 1075 --input " + std::string(VELDMARK_SOURCE_DIR) + "/scripts/l1-complete.run"};
  // Each driver's two runs one after the other on one store; the two drivers side by side.
  TempDir dirs[2];
  vmtest::CommandRun runs[2][2];
  auto twice = [&](size_t d) {
    const std::string sim = std::string(VELDMARK_BINARY) +
                            " sim --level 1 --mode timer --fps 60 --seed 28 --json --data-dir " +
                            dirs[d].path.string() + drivers[d];
    for (vmtest::CommandRun& r : runs[d]) r = vmtest::runCommand(sim);
  };
  std::thread script(twice, 1);
  twice(0);
  script.join();
  for (size_t d = 0; d < 2; ++d) {
    SCOPED_TRACE(drivers[d]);
    const auto& [first, second] = runs[d];
    ASSERT_EQ(first.code, 0) << first.out;
    ASSERT_EQ(second.code, 0);
    EXPECT_GT(first.out.size(), 1000u);
    EXPECT_EQ(first.out, second.out);
  }
}

TEST(Autopilot, RefusesAnythingButALevelAndARecordItCannotMake) {
  TempDir dir;
  app::SimOptions o;
  o.scene = "test-track";
  o.autopilot = true;
  o.dataDir = dir.path;
  EXPECT_THROW(app::runSim(o), std::invalid_argument);
  o.autopilot = false;
  o.recordFile = dir.path / "x.run";
  EXPECT_THROW(app::runSim(o), std::invalid_argument);
  // A recording it could not write at the end is refused before the run.
  o.level = 1;
  o.autopilot = true;
  o.recordFile = dir.path;
  EXPECT_THROW(app::runSim(o), app::ScriptError);
}

// The autopilot watches while the player drives: handed the train mid-run (as T does in the
// window), it knows where it is and works the later stops; handed back, it touches nothing.
TEST(Autopilot, TakesTheTrainOverMidRunAndHandsItBack) {
  TempDir dir;
  vmtest::resetGameStatics();
  scenes::registerAll();
  vm::EngineConfig cfg;
  cfg.dataDir = dir.path;
  cfg.headless = true;
  vm::Engine engine(cfg);
  // Free Mode: the player's script waits at the platform longer than a leg's allowance.
  app::PlayOptions free;
  free.mode = "free";
  app::applyPlayOptions(engine, free);
  engine.scenes().loadNow("L1");
  app::ScriptDriver player(
      app::loadRunScript(std::string(VELDMARK_SOURCE_DIR) + "/scripts/l1-first-stop.run"),
      "first stop");
  app::autopilot::Autopilot pilot;
  app::RunScriptWriter hands;
  pilot.recordTo(&hands);
  pilot.setEngaged(engine, false);
  // The player has left Brellow Vale at 60 % by 80 s; the autopilot drives until 400 s.
  constexpr int kHandOver = 80 * 60, kHandBack = 400 * 60;
  for (int f = 0; f < kHandBack + 120 * 60; ++f) {
    if (f == kHandOver) pilot.setEngaged(engine, true);
    if (f == kHandBack) pilot.setEngaged(engine, false);
    player.apply(engine, f / 60.0);
    pilot.frame(engine, f / 60.0);
    engine.step(1.0f / 60);
  }
  // Brellow Vale by the player; Corrindel Town to F.N. Road by the autopilot.
  const auto stops = app::stopRecords(engine.events());
  ASSERT_GE(stops.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(stops[i].station);
    EXPECT_GE(stops[i].arrivalReadout, 4);
    EXPECT_LE(stops[i].arrivalReadout, 5);
    EXPECT_EQ(stops[i].verdict, "Passenger Boarded");
  }
  EXPECT_EQ(stops[4].station, "F.N. Road");
  ASSERT_FALSE(hands.actions().empty());
  EXPECT_GE(hands.actions().front().time, kHandOver / 60.0);
  EXPECT_LE(hands.actions().back().time, kHandBack / 60.0) << hands.text();
}
