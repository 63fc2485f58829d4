#pragma once
// The driver's badges by the total of the four saved Timer Mode scores, lowest first. A row
// applies when the total reaches it; a higher row overwrites the texts and picture of a lower.
#include <array>
#include <string_view>

namespace game::badge_table {

struct BadgeRow {
  int atLeast;  // the row applies from this total on (Veteran: up to `atMost` instead)
  int atMost;
  std::string_view message;
  std::string_view name;
  int picture;     // index into the board's badge pictures
  int buttons;     // badge buttons made interactable, lowest first
  int miniBadges;  // small marks made interactable, from the first
};

inline constexpr int kNoLimit = 1 << 30;
inline constexpr int kNoBadgePicture = 3;

// Veteran applies up to 22000; from 22001 to 23599 the board keeps what it showed.
inline constexpr std::array<BadgeRow, 5> kRows = {{
    {-kNoLimit, 22000, "Awww, Try harder to become a Legendary Driver, Reset the Game.",
     "Veteran Badge", 0, 1, 1},
    {23600, kNoLimit, "Try again to become a Legendary Driver, Reset the Game.", "Rookie Badge", 0,
     2, 1},
    {25000, kNoLimit, "Goog Going, Try again to become a Legendary Driver, Reset the Game.",
     "Perfectionist Badge", 1, 3, 2},
    {28000, kNoLimit, "Wow, Too Close to become a Legendary Driver, Reset the Game.",
     "Master Badge", 1, 4, 2},
    {34200, kNoLimit, "Congratulations!!, You become a Legendary Driver, Enjoy your win!",
     "Legendary Badge", 2, 5, 3},
}};

inline constexpr std::string_view kNoLevelScore = "00 XP";
inline constexpr std::string_view kNoTotal = "00";
inline constexpr std::string_view kObjective = "Your Objective is to become a Legendary Driver.";
inline constexpr std::string_view kNoBadge = "No Badge";

}  // namespace game::badge_table
