#pragma once
// Every preference key the game keeps, all written through CryptograpicEncryption (so each also
// has its two companion entries). Each key's text is written here once.
#include <array>
#include <string_view>

namespace game {

enum class PrefType { Int, String };

struct PrefKey {
  std::string_view key;
  PrefType type;
  std::string_view fixedValue;  // the one value ever written, when there is one
  bool clearedByGameDataReset;  // removed, with its companions, by the game-data reset
};

namespace prefkeys {

inline constexpr std::string_view kScorePurpleKey = "ScorePurpleKey";
inline constexpr std::string_view kScoreGreenKey = "ScoreGreenKey";
inline constexpr std::string_view kScorePurpleDownKey = "ScorePurpleDownKey";
inline constexpr std::string_view kScoreGreenDownKey = "ScoreGreenDownKey";
inline constexpr std::string_view kScorePurpleKeyFM = "ScorePurpleKeyFM";
inline constexpr std::string_view kScoreGreenKeyFM = "ScoreGreenKeyFM";
inline constexpr std::string_view kScorePurpleDownKeyFM = "ScorePurpleDownKeyFM";
inline constexpr std::string_view kScoreGreenDownKeyFM = "ScoreGreenDownKeyFM";
inline constexpr std::string_view kGotoL2 = "gotoL2";
inline constexpr std::string_view kGotoL3 = "gotoL3";
inline constexpr std::string_view kGotoL4 = "gotoL4";
inline constexpr std::string_view kDNameKey = "DNameKey";
inline constexpr std::string_view kLBKey = "LBKey";

// The one value each progress key ever holds.
inline constexpr std::string_view kL1Completed = "L1Completed";
inline constexpr std::string_view kL2Completed = "L2Completed";
inline constexpr std::string_view kL3Completed = "L3Completed";

// The level scores by level (L1 .. L4), per mode.
inline constexpr std::array<std::string_view, 4> kTimerModeScores = {
    kScorePurpleKey, kScoreGreenKey, kScorePurpleDownKey, kScoreGreenDownKey};
inline constexpr std::array<std::string_view, 4> kFreeModeScores = {
    kScorePurpleKeyFM, kScoreGreenKeyFM, kScorePurpleDownKeyFM, kScoreGreenDownKeyFM};

// The registry, in its documented order.
inline constexpr std::array<PrefKey, 13> kRegistry = {{
    {kScorePurpleKey, PrefType::Int, {}, true},
    {kScoreGreenKey, PrefType::Int, {}, true},
    {kScorePurpleDownKey, PrefType::Int, {}, true},
    {kScoreGreenDownKey, PrefType::Int, {}, true},
    {kScorePurpleKeyFM, PrefType::Int, {}, false},
    {kScoreGreenKeyFM, PrefType::Int, {}, false},
    {kScorePurpleDownKeyFM, PrefType::Int, {}, false},
    {kScoreGreenDownKeyFM, PrefType::Int, {}, false},
    {kGotoL2, PrefType::String, kL1Completed, false},
    {kGotoL3, PrefType::String, kL2Completed, false},
    {kGotoL4, PrefType::String, kL3Completed, false},
    {kDNameKey, PrefType::String, {}, false},
    {kLBKey, PrefType::String, "LBAch", false},
}};

// The registry entry of `key`, or null.
constexpr const PrefKey* find(std::string_view key) {
  for (const PrefKey& k : kRegistry)
    if (k.key == key) return &k;
  return nullptr;
}

}  // namespace prefkeys

}  // namespace game
