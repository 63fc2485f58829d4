/*
 * Translates announcements into typed records and lists the saved keys, both in the order of the
 * event list, which is only read.
 */
#include "game/route/RunOutcome.h"

#include <algorithm>

#include "engine/record/EventList.h"
#include "game/RunEvents.h"

namespace game {

std::vector<RunOutcomeRecord> runOutcomes(const vm::EventList& events) {
  std::vector<RunOutcomeRecord> out;
  for (const vm::Announcement& e : events.events()) {
    // A fresh record for each event leaves the fields its kind does not set at their defaults.
    RunOutcomeRecord r;
    r.time = e.time;
    switch (static_cast<RunEvent>(e.kind)) {
      case RunEvent::LevelComplete:
        r.kind = RunResult::LevelComplete;
        r.key.assign(e.text);
        r.value = e.amount;
        r.message.assign(e.detail);
        break;
      case RunEvent::Derailed:
        r.kind = RunResult::Derailed;
        r.message.assign(e.text);
        break;
      case RunEvent::Crashed:
        r.kind = RunResult::Crashed;
        // A crash carries its offer in `text` and its message in `detail`, while a derailment has
        // its message in `text`.
        r.offer.assign(e.text);
        r.message.assign(e.detail);
        break;
      default:
        // Goes on to the next event, past the `push_back`.
        continue;
    }
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::string> savedKeys(const vm::EventList& events) {
  std::vector<std::string> keys;
  for (const vm::Announcement& e : events.ofKind(static_cast<std::int32_t>(RunEvent::Save)))
    if (std::find(keys.begin(), keys.end(), e.text) == keys.end()) keys.emplace_back(e.text);
  return keys;
}

}  // namespace game
