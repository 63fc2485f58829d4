#include "game/route/RunOutcome.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/progress/PrefKeys.h"

namespace game {

namespace {

const char* kindName(RunResult k) {
  switch (k) {
    case RunResult::LevelComplete:
      return "level_complete";
    case RunResult::Derailed:
      return "derailed";
    case RunResult::Crashed:
      return "crashed";
  }
  return "";
}

PrefType typeOf(std::string_view key) {
  for (const PrefKey& k : prefkeys::kRegistry)
    if (k.key == key) return k.type;
  return PrefType::Int;
}

}  // namespace

void RunOutcome::record(RunOutcomeRecord r) {
  results.push_back(std::move(r));
}

RunOutcomeRecord RunOutcome::now(RunResult kind, std::string_view message) {
  RunOutcomeRecord r;
  r.kind = kind;
  r.time = vm::Time::time();
  r.message.assign(message);
  return r;
}

void RunOutcome::recordSaved(std::string_view key) {
  if (std::find(savedKeys.begin(), savedKeys.end(), key) == savedKeys.end())
    savedKeys.emplace_back(key);
}

nlohmann::ordered_json RunOutcome::resultJson() {
  auto out = nlohmann::ordered_json::array();
  for (const RunOutcomeRecord& r : results) {
    nlohmann::ordered_json j{{"kind", kindName(r.kind)}, {"time", r.time}};
    if (r.kind == RunResult::LevelComplete) {
      j["key"] = r.key;
      j["value"] = r.value;
    }
    if (r.kind == RunResult::Crashed) j["offer"] = r.offer;
    j["message"] = r.message;
    out.push_back(std::move(j));
  }
  return out;
}

nlohmann::ordered_json RunOutcome::savedJson() {
  auto out = nlohmann::ordered_json::object();
  using CE = CryptograpicEncryption;
  for (const std::string& key : savedKeys) {
    if (typeOf(key) == PrefType::Int) {
      const int raw = vm::PlayerPrefs::getInt(key);
      if (CE::CheckEncryption(key, CE::kIntType, CE::intText(raw)))
        out[key] = raw;
      else
        out[key] = nullptr;
    } else {
      const std::string raw = vm::PlayerPrefs::getString(key);
      if (CE::CheckEncryption(key, CE::kStringType, raw))
        out[key] = raw;
      else
        out[key] = nullptr;
    }
  }
  return out;
}

void RunOutcome::resetStatics() {
  results.clear();
  savedKeys.clear();
}

}  // namespace game
