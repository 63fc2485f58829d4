#pragma once
// The order the track markers are followed in: text order as a person reads it, not numeric
// (P10 comes before P2) and not by character code (case is looked at last).
#include <string_view>

namespace game {

// True when `a` sorts before `b`: character by character, spaces and controls first, then
// punctuation and symbols, then digits, then letters without regard to case; on a tie, the
// shorter name first, then lower case before upper case at the first difference in case.
bool markerNameLess(std::string_view a, std::string_view b);

}  // namespace game
