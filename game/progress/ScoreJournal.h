#pragma once
// Every score change of the process as it happened, for run summaries.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Judgement {
  float time;  // game seconds
  int amount;
  std::string gl;
  std::string sr;
};

class ScoreJournal {
 public:
  static inline std::vector<Judgement> judgements;

  // Game time is that of the current engine (0 when none runs).
  static void record(int amount, std::string_view gl, std::string_view sr);
  // [{"time": ..., "amount": ..., "gl": ..., "sr": ...}, ...] in the order they happened.
  static nlohmann::ordered_json toJson();

  static void resetStatics() { judgements.clear(); }
};

}  // namespace game
