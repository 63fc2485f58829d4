#pragma once
// The run summary's `result.outcomes` and `saved`, from what the route controller announced.
#include <nlohmann/json_fwd.hpp>

namespace vm {
class EventList;
}

namespace app {

// [{"kind": "level_complete" | "derailed" | "crashed", "time", ...}, ...]: a completion with
// its "key", "value" and "message" (the headline), a derailment with its "message", a crash
// with its "offer" ("resume" or "game_over") and "message".
nlohmann::ordered_json outcomesJson(const vm::EventList& events);
// {key: value, ...}: every key the run wrote, with its value read back through the digest
// check; null where the check fails.
nlohmann::ordered_json savedJson(const vm::EventList& events);

}  // namespace app
