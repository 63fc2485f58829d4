// A frame of a world of standing passengers, nearly all of it animation: each head turning
// through its look-around cycle, both legs held.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "game/station/AnimationNames.h"
#include "game/station/ChildAnimations.h"

static void BM_PassengerPoses(benchmark::State& state) {
  vm::EngineConfig cfg;
  cfg.dataDir = "/tmp/veldmark-bench";
  cfg.headless = true;
  vm::Engine engine(cfg);
  const auto controller = game::passengerAnimatorController();
  const int figures = static_cast<int>(state.range(0));
  engine.world().activate();
  for (int i = 0; i < figures; ++i) {
    vm::GameObject& figure = engine.world().create("Passenger" + std::to_string(i));
    for (std::string_view part :
         {game::anim::kFigureHead, game::anim::kFigureLeftLeg, game::anim::kFigureRightLeg})
      engine.world().create(std::string(part)).transform().setParent(&figure.transform());
    figure.addComponent<vm::Animator>(controller);
    // Out of step with each other, as passengers arrive one after another.
    for (int f = 0; f < 19; ++f) engine.animation().step(1.0f / 60);
  }
  for (auto _ : state) engine.step(1.0f / 60);
  state.counters["animators"] = static_cast<double>(engine.animation().animatorCount());
}
BENCHMARK(BM_PassengerPoses)->Arg(18)->Unit(benchmark::kMicrosecond);
