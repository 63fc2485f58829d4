#pragma once
// How the run ended, and what it saved, for the headless runner's summary: each level
// completion (the score key written, its value and the headline shown), derailment (the
// explanation shown) and crash (the offer shown), with the game time, in the order they
// happened; and every preference key the run wrote. The route controller records them.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class RunResult { LevelComplete, Derailed, Crashed };

struct RunOutcomeRecord {
  RunResult kind = RunResult::LevelComplete;
  float time = 0;
  std::string message;  // the headline, the explanation or the failure line shown
  std::string key;      // completion: the score key written
  int value = 0;        // completion: the score read back from it
  std::string offer;    // crash: "resume" (the rewarded offer) or "game_over"
};

class RunOutcome {
 public:
  static inline std::vector<RunOutcomeRecord> results;
  static inline std::vector<std::string> savedKeys;  // in the order first written

  static void record(RunOutcomeRecord r);
  // The record of `kind` at the current game time.
  static RunOutcomeRecord now(RunResult kind, std::string_view message = {});
  static void recordSaved(std::string_view key);

  // [{"kind": "level_complete" | "derailed" | "crashed", "time", ...}, ...]
  static nlohmann::ordered_json resultJson();
  // {key: value, ...}: each key the run wrote, its value read back through the digest check
  // (null when the check fails).
  static nlohmann::ordered_json savedJson();

  static void resetStatics();
};

}  // namespace game
