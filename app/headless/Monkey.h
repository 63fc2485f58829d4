#pragma once
// `sim --monkey SEED`: a player who presses, drags and releases whatever control is on the
// screen, taps anywhere, works the back key and types, at human rates, drawn from a generator
// of its own. After every frame it checks what a sound run keeps true.
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

namespace vm {
class Engine;
}

namespace app {

// A broken invariant: the seed, the frame and what was wrong.
class MonkeyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  // Plays the inputs due in the frame that starts at `unscaledTime` (seconds).
  void act(vm::Engine& engine, double unscaledTime);
  // After a frame: throws MonkeyFailure when an invariant is broken.
  void check(vm::Engine& engine, long frame);

 private:
  double uniform(double lo, double hi);
  void start(vm::Engine& engine, double now);

  std::uint64_t seed_;
  std::mt19937_64 rng_;
  double nextAction_ = 0.5;  // when the next gesture begins
  // A gesture under way: a held pointer (moving toward `to_` until `until_`) or the back key.
  enum class Held { Nothing, Pointer, BackKey } held_ = Held::Nothing;
  vm::Vec2 at_{0};
  vm::Vec2 to_{0};
  double from_ = 0;
  double until_ = 0;
  // The score's judgements: events read so far and the sum of their amounts.
  std::size_t judged_ = 0;
  long judgementSum_ = 0;
};

}  // namespace app
