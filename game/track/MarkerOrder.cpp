#include "game/track/MarkerOrder.h"

#include <algorithm>

namespace game {

namespace {

// Where a byte sorts when case is not looked at: its group first, then its value in the group.
int collationKey(unsigned char c) {
  enum Group { Space, Symbol, Digit, Letter, Other };
  int group = Symbol;
  int value = c;
  if (c <= ' ' || c == 0x7f) {
    group = Space;
  } else if (c >= '0' && c <= '9') {
    group = Digit;
  } else if (c >= 'A' && c <= 'Z') {
    group = Letter;
    value = c - 'A' + 'a';
  } else if (c >= 'a' && c <= 'z') {
    group = Letter;
  } else if (c >= 0x80) {
    group = Other;
  }
  return group * 256 + value;
}

bool isUpper(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace

bool markerNameLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ka = collationKey(static_cast<unsigned char>(a[i]));
    const int kb = collationKey(static_cast<unsigned char>(b[i]));
    if (ka != kb) return ka < kb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // The same letters: the first difference in case decides, lower case first.
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return !isUpper(static_cast<unsigned char>(a[i]));
  return false;
}

}  // namespace game
