#pragma once
// What happened at each station stop of the run, in order, for the headless runner's summary:
// the station, the speedometer reading on arrival, when the doors were opened and closed
// (game time) and the boarding verdict. The route controller records the arrival and the
// door-open press, the door-close binding the close press, the boarding flow the verdict.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StopRecord {
  std::string station;     // as written on the boards
  int arrivalReadout = 0;  // km/h shown when the train met the stop marker
  float arrivedAt = 0;
  std::optional<float> doorsOpenedAt;
  std::optional<float> doorsClosedAt;
  std::string verdict;  // the reason line of the boarding judgement; empty until judged
};

class StopLog {
 public:
  // The station ahead: named by the last station volume the train entered.
  static inline std::string stationAhead;
  static inline std::vector<StopRecord> stops;

  static void recordStation(std::string_view name);
  static void recordArrival(float time, int readout);
  // These complete the latest stop; without one they do nothing.
  static void recordDoorsOpened(float time);
  static void recordDoorsClosed(float time);
  static void recordVerdict(std::string_view verdict);

  // [{"station", "arrival_readout", "arrived_at", "doors_opened_at", "doors_closed_at",
  // "verdict"}, ...] in the order the stops happened; door times not reached are null, a
  // verdict not yet given is "".
  static nlohmann::ordered_json toJson();

  static void resetStatics();
};

}  // namespace game
