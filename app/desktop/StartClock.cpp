/*
 * Gets the process's age by taking its start time, parsed from /proc/self/stat, from the present
 * reading of the clock that counts from boot.
 */
#include "app/desktop/StartClock.h"

#include <unistd.h>

#include <charconv>
#include <ctime>
#include <fstream>
#include <string>

namespace app {

namespace {
// The start time is the 22nd field; the 2nd, the command name in parentheses, may hold spaces
// and parentheses itself, so fields are counted from the last ')'.
constexpr int kFieldsAfterName = 20;
}  // namespace

std::optional<unsigned long long> startTicksOf(std::string_view line) {
  const size_t close = line.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  size_t at = close + 1;
  // The first pass finds field 3, the twentieth field 22; the break there leaves `at` on that
  // field's first character instead of moving past it.
  for (int field = 0; field < kFieldsAfterName; ++field) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return std::nullopt;
    if (field + 1 == kFieldsAfterName) break;
    at = line.find(' ', at);
    if (at == std::string_view::npos) return std::nullopt;
  }
  unsigned long long ticks = 0;
  const char* end = line.data() + line.size();
  const auto [next, ec] = std::from_chars(line.data() + at, end, ticks);
  // The number has to fill its field: "123x" is refused, "123 " or "123" at the line's end is
  // taken.
  if (ec != std::errc() || (next != end && *next != ' ' && *next != '\n')) return std::nullopt;
  return ticks;
}

std::optional<double> secondsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const std::optional<unsigned long long> ticks = startTicksOf(line);
  const long perSecond = ::sysconf(_SC_CLK_TCK);
  timespec now{};
  // CLOCK_BOOTTIME includes time spent suspended, as the kernel's start time does; CLOCK_MONOTONIC
  // would leave it out.
  if (!ticks || perSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double started = static_cast<double>(*ticks) / static_cast<double>(perSecond);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

}  // namespace app
