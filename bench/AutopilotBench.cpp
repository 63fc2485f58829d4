// A whole level driven by the autopilot headless, as `veldmark sim --level N --autopilot` runs
// it: how many seconds of game time pass per second of wall time.
#include <benchmark/benchmark.h>

#include <exception>

#include "app/headless/Sim.h"
#include "engine/platform/Log.h"

static void BM_AutopilotLevel(benchmark::State& state) {
  app::SimOptions o;
  o.level = static_cast<int>(state.range(0));
  o.autopilot = true;
  o.seconds = app::kAutopilotSeconds;
  o.dataDir = "/tmp/veldmark-bench";
  vm::Debug::setEcho(false);
  double gameSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    try {
      const auto run = app::runSim(o);
      gameSeconds += run["game_time"].get<double>();
      frames += run["frames"].get<long>();
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
  }
  state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutopilotLevel)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->MinTime(2);
