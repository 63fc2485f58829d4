#pragma once
// The run summary's records of losing a run and getting it back, read back from what the game
// announced on the engine's event list: the leg timer, the result panels, the ads, the licence,
// the time scale and how the run stands at its end.
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vm {
class Engine;
class EventList;
struct TimeState;
}  // namespace vm

namespace app {

// Time left on the leg timer when the train met a stop marker, taken as it happened.
struct TimerAtStop {
  float time = 0;  // game seconds
  float left = 0;  // seconds
};

// Keeps `stops` up to date from the engine's arrivals (Timer Mode only).
void watchTimerAtStops(vm::Engine& engine, std::vector<TimerAtStop>& stops);

// {"legs": [{"time", "allowance"}], "stops": [{"time", "station", "left"}], "time_ups": [time]}
nlohmann::ordered_json timerJson(const vm::EventList& events,
                                 const std::vector<TimerAtStop>& stops);
// [{"time", "panel", "shown"}]
nlohmann::ordered_json panelsJson(const vm::EventList& events);
// [{"time", "event", "unit"}]: loads, shows, their starts and ends, rewards
nlohmann::ordered_json adsJson(const vm::EventList& events);
// {"holes", "burned", "events": [{"time", "event", "holes"}]}
nlohmann::ordered_json licenceJson(const vm::EventList& events);
// [{"time", "scale"}]
nlohmann::ordered_json timeScaleJson(const vm::TimeState& time);
// {"state": "running" | "time-up" | "burned" | "crashed", "failures": n, "continued": n}
nlohmann::ordered_json resultJson(const vm::EventList& events);

}  // namespace app
