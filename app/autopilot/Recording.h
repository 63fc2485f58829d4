#pragma once
// The heading of a run script the autopilot or a window session writes: what to replay it with.
#include <cstdint>
#include <string>

namespace app::autopilot {

std::string recordingHeading(const std::string& scene, int fps, std::uint64_t seed);

}  // namespace app::autopilot
