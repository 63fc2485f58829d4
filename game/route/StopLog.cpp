#include "game/route/StopLog.h"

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

void StopLog::resetStatics() {
  stationAhead.clear();
  stops.clear();
}

}  // namespace game
