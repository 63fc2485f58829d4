#pragma once
// The run summary's records, read back from what the game announced on the engine's event
// list: each station stop and each score change, in the order they happened.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vm {
class EventList;
}

namespace app {

struct StopRecord {
  std::string station;     // as written on the boards
  int arrivalReadout = 0;  // km/h shown when the train met the stop marker
  float arrivedAt = 0;
  std::optional<float> doorsOpenedAt;
  std::optional<float> doorsClosedAt;
  std::string verdict;  // the reason line of the boarding judgement; empty until judged
};

struct Judgement {
  float time;  // game seconds
  int amount;
  std::string gl;
  std::string sr;
};

// The station named by the last station volume entered; "" before any.
std::string stationAhead(const vm::EventList& events);
// One record per arrival; door times and the verdict complete the latest arrival, and do
// nothing before the first.
std::vector<StopRecord> stopRecords(const vm::EventList& events);
std::vector<Judgement> judgements(const vm::EventList& events);

// [{"station", "arrival_readout", "arrived_at", "doors_opened_at", "doors_closed_at",
// "verdict"}, ...]; door times not reached are null, a verdict not yet given is "".
nlohmann::ordered_json toJson(const std::vector<StopRecord>& stops);
// [{"time", "amount", "gl", "sr"}, ...]
nlohmann::ordered_json toJson(const std::vector<Judgement>& judgements);

}  // namespace app
