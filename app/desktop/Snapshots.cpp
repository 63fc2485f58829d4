/*
 * Turns the entries into a queue sorted by time; due() keeps returning the front file until the
 * caller calls taken().
 */
#include "app/desktop/Snapshots.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

std::optional<Snapshots> Snapshots::parse(const std::vector<std::string>& entries,
                                          std::string& why) {
  Snapshots s;
  for (const std::string& e : entries) {
    const std::size_t colon = e.find(':');
    // Stays -1 when nothing stands before the colon: from_chars then stops at `end` straight away,
    // so only `at < 0` refuses ":a.png".
    double at = -1;
    const char* end = colon == std::string::npos ? nullptr : e.data() + colon;
    if (!end || std::from_chars(e.data(), end, at).ptr != end || !std::isfinite(at) || at < 0 ||
        colon + 1 == e.size()) {
      why = "--snapshot wants SECONDS:FILE, not '" + e + "'";
      return std::nullopt;
    }
    s.shots_.push_back({at, e.substr(colon + 1)});
  }
  std::stable_sort(s.shots_.begin(), s.shots_.end(),
                   [](const Shot& a, const Shot& b) { return a.at < b.at; });
  return s;
}

const std::string* Snapshots::due(double seconds) const {
  // The microsecond of slack lets summed frame times just short of the mark count: 1.9999995 is
  // due for 2.
  if (next_ >= shots_.size() || seconds < shots_[next_].at - 1e-6) return nullptr;
  return &shots_[next_].file;
}

}  // namespace app
