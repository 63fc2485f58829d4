#pragma once
// How a run ended, read back from what the route controller announced on the engine's event
// list: each level completion (the score key written, the score read back, the headline),
// derailment (the explanation) and crash (the offer shown), timed, in order; and the
// preference keys the run wrote.
#include <string>
#include <vector>

namespace vm {
class EventList;
}

namespace game {

enum class RunResult { LevelComplete, Derailed, Crashed };

struct RunOutcomeRecord {
  RunResult kind = RunResult::LevelComplete;
  float time = 0;       // game seconds
  std::string message;  // the headline, the explanation, or the failure panel's line
  std::string key;      // completion: the score key written
  int value = 0;        // completion: the score read back from it
  std::string offer;    // crash: "resume" (the rewarded offer) or "game_over"
};

std::vector<RunOutcomeRecord> runOutcomes(const vm::EventList& events);
// Each key written, once, in the order first written.
std::vector<std::string> savedKeys(const vm::EventList& events);

}  // namespace game
