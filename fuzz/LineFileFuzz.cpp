// The line-file loader on any bytes: a refusal (LineError) is the only way out, and a line it
// accepts builds its markers within the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scenes/lines/LineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const scenes::lines::Line line = scenes::lines::parseLine(text, "fuzz.json");
    const auto markers = scenes::lines::trackMarkers(line.track);
    if (markers.size() > static_cast<std::size_t>(scenes::lines::kMaxMarkers) + 1) std::abort();
  } catch (const scenes::lines::LineError&) {
  }
  return 0;
}
