/*
 * Keeps a process-wide list of judgements and turns it into JSON; record() copies both strings, so
 * the caller's views may end with the call.
 */
#include "game/progress/ScoreJournal.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace game {

void ScoreJournal::record(int amount, std::string_view gl, std::string_view sr) {
  const float t = vm::Engine::currentOrNull() ? vm::Time::time() : 0.0f;
  judgements.push_back({t, amount, std::string(gl), std::string(sr)});
}

nlohmann::ordered_json ScoreJournal::toJson() {
  // Made an array at once, so an empty journal gives [] and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const Judgement& j : judgements)
    out.push_back({{"time", j.time}, {"amount", j.amount}, {"gl", j.gl}, {"sr", j.sr}});
  return out;
}

}  // namespace game
