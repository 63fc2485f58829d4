#pragma once
// How long this process has run, counted from the kernel's record of its start, so that a
// start-up figure includes loading the binary and its libraries. The kernel keeps that start
// in clock ticks (1/100 s on Linux) rounded down, so a figure may read up to one tick long.
#include <optional>
#include <string_view>

namespace app {

// Seconds since this process started, or nothing when the system does not say.
std::optional<double> secondsSinceProcessStart();

// The start time (clock ticks after boot) in a line of /proc/<pid>/stat, or nothing when the
// line does not hold one.
std::optional<unsigned long long> startTicksOf(std::string_view statLine);

}  // namespace app
