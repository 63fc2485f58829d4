#pragma once
// The headless runner: a scene stepped at a fixed frame time with a run script, no window.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/headless/PlayOptions.h"

namespace app {

struct SimOptions {
  std::string scene = "test-track";  // a scene name ("test-track", "menu", "L1", ...)
  std::optional<int> level;          // 1..4: the level scene, instead of `scene`
  int fps = 60;
  double seconds = 10;
  std::uint64_t seed = 1;
  std::string inputFile;                // run script, optional
  std::optional<std::uint64_t> monkey;  // seed of random play with checks after each frame
  bool json = false;
  std::filesystem::path dataDir;       // empty: the user's data directory
  std::filesystem::path settingsFile;  // digest settings; empty: the data directory's file
  PlayOptions play;
  bool autopilot = false;            // a level driven by the autopilot, until it is done
  std::filesystem::path recordFile;  // with the autopilot: its inputs as a run script
};

// Runs the scene and returns the summary, recorded as the run happened. Throws
// std::invalid_argument for a bad option and ScriptError for a bad script.
nlohmann::ordered_json runSim(const SimOptions& options);

// The longest an autopilot run goes when no length is given.
inline constexpr double kAutopilotSeconds = 3600;

// The scene name a level number stands for.
std::string levelSceneName(int level);

}  // namespace app
