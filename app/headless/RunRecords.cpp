/*
 * Rebuilds stops and score changes from the flat event list in one forward pass each, then turns
 * them into JSON. An arrival event opens a stop record, and the door and verdict events after it
 * fill in the newest one, so the result depends on the events being in the order they happened.
 */
#include "app/headless/RunRecords.h"

#include <nlohmann/json.hpp>

#include "engine/record/EventList.h"
#include "game/RunEvents.h"

namespace app {

namespace {
// Events store their kind as a plain integer, so the enum is cast for the comparison.
bool is(const vm::Announcement& e, game::RunEvent kind) {
  return e.kind == static_cast<std::int32_t>(kind);
}
}  // namespace

std::string stationAhead(const vm::EventList& events) {
  std::string ahead;
  for (const vm::Announcement& e : events.events())
    if (is(e, game::RunEvent::StationAhead)) ahead.assign(e.text);
  return ahead;
}

std::vector<StopRecord> stopRecords(const vm::EventList& events) {
  using game::RunEvent;
  std::vector<StopRecord> stops;
  std::string ahead;
  for (const vm::Announcement& e : events.events()) {
    if (is(e, RunEvent::StationAhead)) {
      // Kept until the next such event and not cleared by an arrival, so two arrivals in a row
      // would carry the same name.
      ahead.assign(e.text);
    } else if (is(e, RunEvent::Arrival)) {
      // The values follow the member order of StopRecord; the event's amount is the speed readout,
      // and the door times start unset.
      stops.push_back({ahead, e.amount, e.time, {}, {}, {}});
    } else if (stops.empty()) {
      continue;
    } else if (is(e, RunEvent::DoorsOpened)) {
      stops.back().doorsOpenedAt = e.time;
    } else if (is(e, RunEvent::DoorsClosed)) {
      stops.back().doorsClosedAt = e.time;
    } else if (is(e, RunEvent::Verdict)) {
      stops.back().verdict.assign(e.text);
    }
  }
  return stops;
}

// The event's text becomes `gl` and its detail `sr`; both are copied into owned strings.
std::vector<Judgement> judgements(const vm::EventList& events) {
  std::vector<Judgement> out;
  for (const vm::Announcement& e : events.events())
    if (is(e, game::RunEvent::Judgement))
      out.push_back({e.time, e.amount, std::string(e.text), std::string(e.detail)});
  return out;
}

nlohmann::ordered_json toJson(const std::vector<StopRecord>& stops) {
  // An unset time becomes null rather than 0, which would read as a real time.
  auto time = [](const std::optional<float>& t) {
    return t ? nlohmann::ordered_json(*t) : nlohmann::ordered_json(nullptr);
  };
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

nlohmann::ordered_json toJson(const std::vector<Judgement>& judgements) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const Judgement& j : judgements)
    out.push_back({{"time", j.time}, {"amount", j.amount}, {"gl", j.gl}, {"sr", j.sr}});
  return out;
}

}  // namespace app
