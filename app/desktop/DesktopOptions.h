#pragma once
// Options of the desktop window (the default command). Kept free of SDL and GL so that the
// command line can name them without pulling the window in.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/OptionChecks.h"
#include "app/headless/PlayOptions.h"

namespace app {

struct DesktopOptions {
  std::string scene;              // empty: the main menu when there is one, else the test track
  std::optional<int> level;       // 1..4: the level scene, instead of `scene`
  std::filesystem::path dataDir;  // empty: the user's data directory
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Screenshot mode: play this many seconds of unscaled time, write `screenshot`, exit.
  std::optional<double> screenshotAfter;
  std::string screenshot;
  std::string inputFile;  // run script, applied as in `sim`
  // "SECONDS:FILE": a PNG of the window once that much unscaled time has been played (during
  // the fast-forward too); the run goes on.
  std::vector<std::string> snapshots;
  // Seconds played first at sim's fixed 1/60 s frames, undrawn and unheard, so that a run script
  // reaches a far part of a line quickly and exactly as `sim` plays it.
  double fastForward = 0;
  // Measuring mode: draw this many frames as fast as possible, print the frame figures, exit.
  std::optional<int> benchFrames;
  // Measuring mode: at the first frame on screen, print how long the process took to get
  // there and exit at once.
  bool firstFrameExit = false;
  PlayOptions play;
  bool autopilot = false;  // the autopilot drives from the start (T hands over either way)
  // Every input of the session written here as a run script; the session then steps at sim's
  // fixed 1/60 s frames, so that `sim --input` replays it to the same run.
  std::string recordFile;
};

// The desktop options, on the top-level command.
inline void addDesktopOptions(CLI::App& cli, DesktopOptions& o) {
  auto* scene =
      cli.add_option("--scene", o.scene, "Scene to open (menu, test-track, L1, ...; default menu)");
  cli.add_option("--level", o.level, "Level 1..4 instead of --scene")->excludes(scene);
  cli.add_option("--data-dir", o.dataDir, "Where saved data lives")->check(nonEmptyPath());
  cli.add_option("--seed", o.seed, "Seed of the random generator")
      ->check(seedNumber())
      ->capture_default_str();
  cli.add_option("--width", o.width, "Window width in px")
      ->check(CLI::Range(64, 16384))
      ->capture_default_str();
  cli.add_option("--height", o.height, "Window height in px")
      ->check(CLI::Range(64, 16384))
      ->capture_default_str();
  cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
  auto* after =
      cli.add_option("--screenshot-after", o.screenshotAfter,
                     "Play this many seconds (fast-forward included), write --screenshot, exit")
          ->check(finiteIn(0.0, 3600.0));
  auto* shot = cli.add_option("--screenshot", o.screenshot, "PNG file of the screenshot mode");
  after->needs(shot);
  shot->needs(after);
  cli.add_option("--input", o.inputFile, "Run script of timed inputs (as for sim)")
      ->check(nonEmptyPath());
  cli.add_option("--snapshot", o.snapshots,
                 "SECONDS:FILE: a PNG of the window at that time, the run going on (repeatable)");
  cli.add_option("--fast-forward", o.fastForward,
                 "Play this many seconds first at fixed 1/60 s frames, undrawn")
      ->check(finiteIn(0.0, 36000.0));
  cli.add_option("--bench-frames", o.benchFrames,
                 "Draw this many frames unthrottled, print frame times and draw counts, exit")
      ->check(CLI::Range(1, 1000000))
      ->excludes(after);
  cli.add_flag("--first-frame-exit", o.firstFrameExit,
               "Print the time from exec to the first frame on screen, then exit")
      ->excludes(after)
      ->excludes("--bench-frames");
  addPlayOptions(cli, o.play);
  cli.add_flag("--autopilot", o.autopilot, "Let the autopilot drive (T hands over and back)");
  cli.add_option("--record", o.recordFile, "Write every input of the session as a run script")
      ->check(nonEmptyPath());
}

}  // namespace app
