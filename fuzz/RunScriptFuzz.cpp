// The run-script parser on any bytes: a refusal (ScriptError) is the only way out, and every
// action it accepts is finite and in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/headless/RunScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    double last = 0;
    for (const app::ScriptAction& a : app::parseRunScript(text, "fuzz.run")) {
      const bool ok = std::isfinite(a.time) && a.time >= last && a.time <= app::kMaxScriptTime &&
                      a.value >= 0 && a.value <= 1 && std::isfinite(a.x) && std::isfinite(a.y);
      if (!ok) std::abort();
      last = a.time;
    }
  } catch (const app::ScriptError&) {
  }
  return 0;
}
