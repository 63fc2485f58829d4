/*
 * Builds the run's list of stops: an arrival appends a record carrying the last station name
 * recorded, and the door and verdict calls then fill in the newest record. The station must
 * therefore be recorded before its arrival. The state is static and stays until resetStatics
 * empties it.
 */
#include "game/route/StopLog.h"

#include <nlohmann/json.hpp>

namespace game {

void StopLog::recordStation(std::string_view name) {
  stationAhead.assign(name);
}

void StopLog::recordArrival(float time, int readout) {
  StopRecord r;
  r.station = stationAhead;
  r.arrivalReadout = readout;
  r.arrivedAt = time;
  stops.push_back(std::move(r));
}

void StopLog::recordDoorsOpened(float time) {
  if (!stops.empty()) stops.back().doorsOpenedAt = time;
}

void StopLog::recordDoorsClosed(float time) {
  if (!stops.empty()) stops.back().doorsClosedAt = time;
}

void StopLog::recordVerdict(std::string_view verdict) {
  if (!stops.empty()) stops.back().verdict.assign(verdict);
}

nlohmann::ordered_json StopLog::toJson() {
  // An unset door time becomes null, since 0 would read as a real game time.
  auto time = [](const std::optional<float>& t) {
    return t ? nlohmann::ordered_json(*t) : nlohmann::ordered_json(nullptr);
  };
  // Made an array up front, so a run without stops gives [] and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const StopRecord& r : stops)
    out.push_back({{"station", r.station},
                   {"arrival_readout", r.arrivalReadout},
                   {"arrived_at", r.arrivedAt},
                   {"doors_opened_at", time(r.doorsOpenedAt)},
                   {"doors_closed_at", time(r.doorsClosedAt)},
                   {"verdict", r.verdict}});
  return out;
}

void StopLog::resetStatics() {
  stationAhead.clear();
  stops.clear();
}

}  // namespace game
