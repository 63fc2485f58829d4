// The cost of one steady frame of a full-size scene (2,000 objects, 500 behaviours, 1,000
// trigger volumes, the rig running at speed round the loop), and the heap allocations in it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"

namespace {
long gAllocations = 0;
}

// Counting replacements of the global allocation functions (malloc/free underneath).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

static void BM_SteadyFrame(benchmark::State& state) {
  game::GameManagerAD::resetStatics();
  game::SplineInterpolator::resetStatics();
  scenes::registerAll();
  vm::EngineConfig cfg;
  cfg.dataDir = "/tmp/veldmark-bench";
  vm::Engine engine(cfg);
  engine.scenes().loadNow("bench-frame");
  engine.step(1.0f / 60);
  // At full speed from the start, so that the rig sweeps volumes all the time.
  auto* rig = engine.world().find(scenes::names::kTrainCamera);
  auto* interp = rig->getComponent<game::SplineInterpolator>();
  engine.world().find(scenes::names::kThrottle)->getComponent<vm::Slider>()->setValue(1);
  interp->lastSliderValue = 1;
  for (int i = 0; i < 120; ++i) engine.step(1.0f / 60);

  long before = gAllocations;
  long frames = 0;
  for (auto _ : state) {
    engine.step(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(gAllocations - before) / static_cast<double>(frames);
  state.counters["objects"] = static_cast<double>(engine.world().objects().size());
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);
