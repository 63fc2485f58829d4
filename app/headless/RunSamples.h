#pragma once
// What the driving report draws from a run: the train's speed and distance along the line
// sampled ten times a second of game time, and the limit zones it passed.
#include <nlohmann/json.hpp>
#include <vector>

#include "scenes/lines/Line.h"

namespace vm {
class Engine;
class Text;
}  // namespace vm

namespace game {
class SplineInterpolator;
}

namespace app {

class RunSamples {
 public:
  static constexpr double kInterval = 0.1;  // seconds of game time between samples

  // `line`: the level's line, for its zones; null on a scene that is not a level.
  explicit RunSamples(const scenes::lines::Line* line) : line_(line) {}

  // After each frame: takes the samples that are due.
  void afterFrame(vm::Engine& engine);

  // [[time, distance, readout], ...]: seconds, metres along the line, km/h shown.
  nlohmann::ordered_json samples() const;
  // [{"limit", "from", "to"}, ...]: the zones whose start the train reached, in line order
  // (the 60 check held from the start has "from" 0).
  nlohmann::ordered_json zonesPassed() const;

 private:
  struct Sample {
    float time = 0;
    float distance = 0;
    int readout = 0;
  };
  const scenes::lines::Line* line_;
  std::vector<Sample> samples_;
  double next_ = 0;
  float furthest_ = 0;
  long loads_ = -1;
  const game::SplineInterpolator* interp_ = nullptr;
  const vm::Text* text_ = nullptr;
};

}  // namespace app
