// A level scene: how long it takes to build, and what a frame of it costs while the train runs
// along the line.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/progress/LoadingScreen.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"

namespace {

vm::EngineConfig benchConfig() {
  vm::EngineConfig cfg;
  cfg.dataDir = "/tmp/veldmark-bench";
  cfg.headless = true;
  return cfg;
}

}  // namespace

static void BM_LoadLevel(benchmark::State& state) {
  scenes::registerAll();
  const int level = static_cast<int>(state.range(0));
  vm::Engine engine(benchConfig());
  for (auto _ : state) {
    engine.scenes().loadNow(level + 1);
    benchmark::DoNotOptimize(engine.world().objects().size());
  }
  state.counters["objects"] = static_cast<double>(engine.world().objects().size());
}
BENCHMARK(BM_LoadLevel)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

static void BM_LevelFrame(benchmark::State& state) {
  scenes::registerAll();
  vm::Engine engine(benchConfig());
  // Free Mode: in Timer Mode the leg runs out after 90 s and the frames measured would be
  // frozen ones behind the time-up panel.
  game::LoadingScreen::isFreeMode = true;
  engine.scenes().loadNow(2);  // L1
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60);
  if (auto* throttle = engine.world().find(scenes::names::kThrottle))
    throttle->getComponent<vm::Slider>()->setValue(1);
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60);
  for (auto _ : state) engine.step(1.0f / 60);
  state.counters["objects"] = static_cast<double>(engine.world().objects().size());
  game::LoadingScreen::isFreeMode = false;
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);
