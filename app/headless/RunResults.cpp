/*
 * Reports how a run ended and what it saved, both found through the event list. The outcomes come
 * straight from the announced records, while for saved data the events give just the keys and the
 * values are read from PlayerPrefs at the time of the call.
 */
#include "app/headless/RunResults.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"
#include "game/route/RunOutcome.h"

namespace app {

namespace {

// These names go into the record, and the report's layout compares against "level_complete", so a
// change here must be made there too.
const char* kindName(game::RunResult k) {
  switch (k) {
    case game::RunResult::LevelComplete:
      return "level_complete";
    case game::RunResult::Derailed:
      return "derailed";
    case game::RunResult::Crashed:
      return "crashed";
  }
  return "";
}

// A key that is not in the registry counts as not an integer and is read as a string.
bool isInt(std::string_view key) {
  for (const game::PrefKey& k : game::prefkeys::kRegistry)
    if (k.key == key) return k.type == game::PrefType::Int;
  return false;
}

}  // namespace

nlohmann::ordered_json outcomesJson(const vm::EventList& events) {
  auto out = nlohmann::ordered_json::array();
  for (const game::RunOutcomeRecord& r : game::runOutcomes(events)) {
    nlohmann::ordered_json j{{"kind", kindName(r.kind)}, {"time", r.time}};
    if (r.kind == game::RunResult::LevelComplete) {
      j["key"] = r.key;
      j["value"] = r.value;
    }
    if (r.kind == game::RunResult::Crashed) j["offer"] = r.offer;
    j["message"] = r.message;
    out.push_back(std::move(j));
  }
  return out;
}

nlohmann::ordered_json savedJson(const vm::EventList& events) {
  using CE = game::CryptograpicEncryption;
  auto out = nlohmann::ordered_json::object();
  for (const std::string& key : game::savedKeys(events)) {
    if (isInt(key)) {
      // The stored type decides which getter is used. The check works on text, so the integer is
      // first turned into its text form, while the JSON keeps the number itself.
      const int raw = vm::PlayerPrefs::getInt(key);
      out[key] = CE::CheckEncryption(key, CE::kIntType, CE::intText(raw))
                     ? nlohmann::ordered_json(raw)
                     : nlohmann::ordered_json(nullptr);
    } else {
      const std::string raw = vm::PlayerPrefs::getString(key);
      out[key] = CE::CheckEncryption(key, CE::kStringType, raw) ? nlohmann::ordered_json(raw)
                                                                : nlohmann::ordered_json(nullptr);
    }
  }
  return out;
}

}  // namespace app
