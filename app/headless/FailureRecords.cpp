/*
 * Builds the failure part of a run's JSON summary, mostly by filtering the engine's event list by
 * kind. The time left at a stop is not taken from the events, so watchTimerAtStops has to be
 * subscribed before the run and collects it live. timerJson later joins those samples with the
 * arrivals in the list. resultJson also reads the game's global flags, so it must be called while
 * they still describe the run.
 */
#include "app/headless/FailureRecords.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/record/EventList.h"
#include "engine/time/Time.h"
#include "game/RunEvents.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/services/RewardLimit.h"
#include "game/speed/SpeedLimit.h"

namespace app {

namespace {

using game::RunEvent;
using Json = nlohmann::ordered_json;

bool is(const vm::Announcement& e, RunEvent kind) {
  return e.kind == static_cast<std::int32_t>(kind);
}

// Every event of one kind as a JSON object made by `row`.
template <class Row>
Json rows(const vm::EventList& events, RunEvent kind, Row row) {
  // Starting from an array makes a run without such events print [] and not null.
  Json out = Json::array();
  for (const vm::Announcement& e : events.events())
    if (is(e, kind)) out.push_back(row(e));
  return out;
}

}  // namespace

void watchTimerAtStops(vm::Engine& engine, std::vector<TimerAtStop>& stops) {
  // The callback keeps a reference to `stops`, so the vector must outlive the subscription.
  engine.events().subscribe([&stops](const vm::Announcement& e) {
    if (is(e, RunEvent::Arrival) && !game::LoadingScreen::isFreeMode)
      stops.push_back({e.time, game::cTimer::timeLeft});
  });
}

// The n-th sample belongs to the n-th arrival, so `stops` must come from the same run as `events`.
// With station A ahead, an arrival, B ahead and an arrival, samples with 12 s and 8 s left become
// A with 12 and B with 8.
Json timerJson(const vm::EventList& events, const std::vector<TimerAtStop>& stops) {
  Json out;
  Json legs = Json::array(), timeUps = Json::array();
  for (const vm::Announcement& e : events.events()) {
    if (is(e, RunEvent::Timer) && e.text == "start")
      legs.push_back({{"time", e.time}, {"allowance", e.amount}});
    if (is(e, RunEvent::Failure) && e.text == game::reward::kTimeUp) timeUps.push_back(e.time);
  }
  // Each stop named after the station the last station volume announced.
  Json atStops = Json::array();
  std::string ahead;
  auto next = stops.begin();
  for (const vm::Announcement& e : events.events()) {
    if (is(e, RunEvent::StationAhead)) ahead.assign(e.text);
    // In Free Mode there are no samples, and arrivals then add nothing. An arrival with no station
    // announced before it gets an empty name.
    if (!is(e, RunEvent::Arrival) || next == stops.end()) continue;
    atStops.push_back({{"time", next->time}, {"station", ahead}, {"left", next->left}});
    ++next;
  }
  out["legs"] = std::move(legs);
  out["stops"] = std::move(atStops);
  out["time_ups"] = std::move(timeUps);
  return out;
}

Json panelsJson(const vm::EventList& events) {
  return rows(events, RunEvent::Panel, [](const vm::Announcement& e) {
    return Json{{"time", e.time}, {"panel", e.text}, {"shown", e.amount != 0}};
  });
}

Json adsJson(const vm::EventList& events) {
  return rows(events, RunEvent::Ad, [](const vm::Announcement& e) {
    return Json{{"time", e.time}, {"event", e.text}, {"unit", e.detail}};
  });
}

Json licenceJson(const vm::EventList& events) {
  Json out;
  int holes = 0;
  bool burned = false;
  for (const vm::Announcement& e : events.events()) {
    if (!is(e, RunEvent::Licence)) continue;
    // The amount of a "burned" event is not taken as the number of holes. After events with 1 and
    // 2 holes, a burn leaves the count at 2 and sets `burned`, which then stays set.
    holes = e.text == "burned" ? holes : e.amount;
    burned = burned || e.text == "burned";
  }
  out["holes"] = holes;
  out["burned"] = burned;
  out["events"] = rows(events, RunEvent::Licence, [](const vm::Announcement& e) {
    return Json{{"time", e.time}, {"event", e.text}, {"holes", e.amount}};
  });
  return out;
}

Json timeScaleJson(const vm::TimeState& time) {
  Json out = Json::array();
  for (const vm::TimeScaleChange& c : time.scaleChanges)
    out.push_back({{"time", c.time}, {"scale", c.scale}});
  return out;
}

Json resultJson(const vm::EventList& events) {
  // Later tests overwrite earlier ones, so a crash wins over a burn and a burn over a time-up when
  // several flags are set.
  const char* state = "running";
  if (game::cTimer::timeUpReward) state = "time-up";
  if (game::SpeedLimit::rewardPunched) state = "burned";
  if (game::MainGamePlay::explodedReward) state = "crashed";
  const auto count = [&events](RunEvent kind) {
    return std::count_if(events.events().begin(), events.events().end(),
                         [kind](const vm::Announcement& e) { return is(e, kind); });
  };
  // A crash at a platform counts toward the run's failures as a time-up or a burn does.
  return {{"state", state},
          {"failures", count(RunEvent::Failure) + count(RunEvent::Crashed)},
          {"continued", count(RunEvent::Continued)}};
}

}  // namespace app
