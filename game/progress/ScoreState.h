#pragma once
// ScoreManager's shared statics (ScoreManager derives from ScoreState): components
// that only read or write them include this header, not the component's.
#include <string>
#include <string_view>

namespace game {

// The values, each with its starting value. Beside each: who sets it; who clears it.
struct ScoreStateValues {
  int score = 0;                  // judge(); creation
  int stationReachedScore = 200;  // (a constant)
  int pos100 = 100;               // (a constant)
  int neg100 = -100;              // (a constant)
  std::string gl;                 // judge(); (never cleared)
  std::string sr;                 // judge(); (never cleared)
  int scoreLerp = 0;              // judge(); (never cleared)
};

struct ScoreState {
  // What `gl` holds: the word shown beside a score change.
  static constexpr std::string_view kGained = "Gained";
  static constexpr std::string_view kLost = "Lost";

  static inline ScoreStateValues scoreState{};
  static inline int& score = scoreState.score;  // the run's total; may go below 0
  // gain for reaching a station on time
  static inline int& stationReachedScore = scoreState.stationReachedScore;
  static inline int& pos100 = scoreState.pos100;        // the standard gain
  static inline int& neg100 = scoreState.neg100;        // the standard loss
  static inline std::string& gl = scoreState.gl;        // kGained or kLost, shown beside the change
  static inline std::string& sr = scoreState.sr;        // the reason of the last change
  static inline int& scoreLerp = scoreState.scoreLerp;  // the amount of the last change

  static void resetScoreState() { scoreState = {}; }
};

}  // namespace game
