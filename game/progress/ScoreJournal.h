#pragma once
// Every score change of the process as it happened, for run summaries.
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

  static void resetStatics() { judgements.clear(); }
};

}  // namespace game
