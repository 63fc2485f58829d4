#pragma once
// The four completion volumes at the ends of the lines, and what finishing each level writes
// and shows. Walked in order by the trigger handler; one row per level.
#include <string_view>

#include "game/progress/LoadingScreen.h"
#include "game/progress/PrefKeys.h"

namespace game::route {

struct CompletionRow {
  int level;                  // 1 to 4; its completion volume is constants::kLevelEnds[level - 1]
  std::string_view timerKey;  // the score key of each mode
  std::string_view freeKey;
  std::string_view progressKey;  // empty on the last level
  std::string_view progressValue;
  bool progressBeforeReadBack;  // the progress key goes before the score is read back
  bool* unlock;                 // the next level's unlock flag; null on the last level
  std::string_view nextKey;     // whose presence chooses the headline
  std::string_view headlineIfNext;
  std::string_view headlineOtherwise;  // the praise word is headlineIfNext
  bool hidesStationName;
  bool hidesLastStation;
  std::string_view analytics;  // the completion's progression event
};

namespace pk = prefkeys;

// The headlines of the level-complete panel; a Free Mode run shows its row's praise word.
inline constexpr std::string_view kNiceDriving = "NICE DRIVING!";
inline constexpr std::string_view kAwesome = "AWESOME!";
inline constexpr std::string_view kExcellent = "EXCELENT!";
using LS = LoadingScreen;

// clang-format off
inline const CompletionRow kCompletions[] = {
    {1, pk::kScorePurpleKey, pk::kScorePurpleKeyFM, pk::kGotoL2,
     pk::kL1Completed, false, &LS::Level2Unlocked, pk::kScoreGreenKey, kNiceDriving,
     "GREEN LINE UP UNLOCKED", true, true, "Game Level L1Completed"},
    {2, pk::kScoreGreenKey, pk::kScoreGreenKeyFM,
     pk::kGotoL3, pk::kL2Completed, true, &LS::Level3Unlocked, pk::kScorePurpleDownKey, kAwesome,
     "PURPLE LINE DOWN UNLOCKED", true, false, "Game Level L2Completed"},
    {3, pk::kScorePurpleDownKey,
     pk::kScorePurpleDownKeyFM, pk::kGotoL4, pk::kL3Completed, true, &LS::Level4Unlocked,
     pk::kScoreGreenDownKey, kExcellent, "GREEN LINE DOWN UNLOCKED", false, false,
     "Game Level L3Completed"},
    {4, pk::kScoreGreenDownKey,
     pk::kScoreGreenDownKeyFM, {}, {}, false, nullptr, {}, kExcellent, kExcellent, true, false,
     "Game Level L4Completed"},
};
// clang-format on

}  // namespace game::route
