// A whole L1 run as `veldmark sim` plays it: the scene loaded, L1 driven from its first station
// to its end (1,150 s of game time at 60 frames a second) by its run script, and the summary
// made. The figure that matters is
// game seconds per wall second.
#include <benchmark/benchmark.h>

#include "app/headless/Sim.h"

static void BM_WholeL1Run(benchmark::State& state) {
  app::SimOptions o;
  o.level = 1;
  o.fps = 60;
  o.seconds = 1150;
  o.inputFile = std::string(VELDMARK_SOURCE_DIR) + "/scripts/l1-complete.run";
  o.dataDir = "/tmp/veldmark-bench";
  std::size_t stops = 0;
  for (auto _ : state) stops = app::runSim(o)["stops"].size();
  state.counters["stops"] = static_cast<double>(stops);
  state.counters["game_s_per_s"] = benchmark::Counter(
      o.seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeL1Run)->Unit(benchmark::kMillisecond)->UseRealTime();
