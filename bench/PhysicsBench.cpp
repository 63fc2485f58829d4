// Trigger detection against many volumes: one mover driving along a line of volumes laid on a
// 3.5 km radius loop (so the layout runs in every direction), a volume every 2 m.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

using namespace vm;

namespace {

constexpr float kRadius = 3500;
constexpr float kSpacing = 2;
constexpr float kStepLength = 27.78f / 60;  // top speed at 60 frames a second

struct Counter : Behaviour {
  long enters = 0;
  void onTriggerEnter(GameObject&) override { ++enters; }
};

void placeOnLoop(Transform& t, float s, Move move = Move::Teleport) {
  float a = s / kRadius;
  t.setPositionAndRotation({kRadius * (1 - std::cos(a)), 0, kRadius * std::sin(a)},
                           math::euler(0, a * math::kRad2Deg, 0), move);
}

struct Line {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  GameObject* rig = nullptr;
  Counter* counter = nullptr;
  GameObject* station = nullptr;
  float length = 0;
  float s = 10;
  float dir = 1;

  explicit Line(int volumes) {
    World& w = engine->world();
    length = static_cast<float>(volumes) * kSpacing;
    for (int i = 0; i < volumes; ++i) {
      auto& o = w.create("v" + std::to_string(i));
      placeOnLoop(o.transform(), static_cast<float>(i) * kSpacing);
      // Thin walls, 30 m zones and spheres, overlapping each other along the line.
      switch (i % 3) {
        case 0:
          o.addComponent<BoxCollider>().size = {6, 4, 0.2f};
          break;
        case 1:
          o.addComponent<BoxCollider>().size = {8, 5, i % 15 == 1 ? 30.0f : 4.0f};
          break;
        default:
          o.addComponent<SphereCollider>().radius = 1.5f;
          break;
      }
    }
    // A station model whose volumes are carried along the line.
    station = &w.create("station");
    for (int i = 0; i < 8; ++i) {
      auto& v = w.create("stationVolume", &station->transform());
      v.transform().setLocalPosition({0, 0, static_cast<float>(i) * 10});
      v.addComponent<BoxCollider>().size = {6, 4, 2};
    }
    rig = &w.create("rig");
    auto& box = rig->addComponent<BoxCollider>();
    box.size = {2.6f, 3.5f, 4};
    rig->addComponent<Rigidbody>();
    counter = &rig->addComponent<Counter>();
    placeOnLoop(rig->transform(), s);
    engine->physics().step();
  }

  // Drives back and forth along the line.
  void advance() {
    s += dir * kStepLength;
    if (s > length - 10 || s < 10) dir = -dir;
    placeOnLoop(rig->transform(), s, Move::Driven);
  }
};

// The enter detection of one step for one mover: broad phase, sweep, pair update, delivery.
void BM_DetectOneMover10kVolumes(benchmark::State& state) {
  Line line(10000);
  Physics& physics = line.engine->physics();
  for (auto _ : state) {
    line.advance();
    physics.sweepMovers();
  }
  state.counters["enters/step"] = benchmark::Counter(static_cast<double>(line.counter->enters) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DetectOneMover10kVolumes);

// The whole trigger phase of a frame: noticing moved volumes among 10,000, then detection.
void BM_TriggerPhase10kVolumes(benchmark::State& state) {
  Line line(10000);
  Physics& physics = line.engine->physics();
  for (auto _ : state) {
    line.advance();
    physics.step();
  }
}
BENCHMARK(BM_TriggerPhase10kVolumes);

// A steady frame with 1,000 static volumes: the trigger phase, then a whole engine frame.
void BM_TriggerPhase1kVolumes(benchmark::State& state) {
  Line line(1000);
  Physics& physics = line.engine->physics();
  for (auto _ : state) {
    line.advance();
    physics.step();
  }
}
BENCHMARK(BM_TriggerPhase1kVolumes);

void BM_EngineFrame1kVolumes(benchmark::State& state) {
  Line line(1000);
  for (auto _ : state) {
    line.advance();
    line.engine->step(1.0f / 60);
  }
}
BENCHMARK(BM_EngineFrame1kVolumes);

// A frame in which code carries a station model (8 volumes) ahead of the train.
void BM_TriggerPhaseStationMoved10kVolumes(benchmark::State& state) {
  Line line(10000);
  Physics& physics = line.engine->physics();
  float at = 100;
  for (auto _ : state) {
    line.advance();
    at = at > line.length - 200 ? 100 : at + 150;
    placeOnLoop(line.station->transform(), at);
    physics.step();
  }
}
BENCHMARK(BM_TriggerPhaseStationMoved10kVolumes);

}  // namespace

// A train standing at a platform among 10,000 volumes: nothing moved, nothing to test again.
void BM_TriggerPhaseStanding10kVolumes(benchmark::State& state) {
  Line line(10000);
  Physics& physics = line.engine->physics();
  line.advance();
  physics.step();
  for (auto _ : state) physics.step();
}
BENCHMARK(BM_TriggerPhaseStanding10kVolumes);
