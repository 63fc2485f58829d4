// A frozen screen (time scale 0) behind which a component still asks for a delayed call each
// frame, as the station view's glide does: the calls pile up, none comes due, and each new one
// must be filed among them. The cost of adding one to a pile of the given size.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace {

class AsksEachFrame : public vm::Behaviour {
 public:
  void update() override { invoke(&AsksEachFrame::later, 5); }
  void later() {}
};

}  // namespace

static void BM_CallFiledBehindAFrozenScreen(benchmark::State& state) {
  vm::EngineConfig cfg;
  cfg.dataDir = "/tmp/veldmark-bench";
  vm::Engine engine(cfg);
  vm::GameObject& o = engine.world().create("Asker");
  auto& asker = o.addComponent<AsksEachFrame>();
  engine.step(1.0f / 60);
  vm::Time::setTimeScale(0);
  for (long i = 0; i < state.range(0); ++i) asker.update();
  for (auto _ : state) engine.step(1.0f / 60);
  state.counters["pending"] = static_cast<double>(engine.scheduler().pendingCount());
}
BENCHMARK(BM_CallFiledBehindAFrozenScreen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
