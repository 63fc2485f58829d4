#pragma once
// Options that set up a run as the selection scene and the device would: the mode, and how
// the ad service fills its units. Shared by the window and `sim`.
#include <CLI/CLI.hpp>
#include <string>

#include "engine/services/AdService.h"

namespace vm {
class Engine;
}

namespace app {

struct PlayOptions {
  std::string mode = "timer";  // "timer" or "free"
  std::string ads = "ready";   // "ready", "none" or "flaky" (every second load fails)

  bool freeMode() const { return mode == "free"; }
  vm::AdAvailability availability() const;
};

void addPlayOptions(CLI::App& cli, PlayOptions& o);

// Sets the mode flags as the selection scene does and configures the engine's ad service;
// before the first scene loads.
void applyPlayOptions(vm::Engine& engine, const PlayOptions& o);

}  // namespace app
