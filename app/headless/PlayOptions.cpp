/*
 * Registers the mode and ad options on a command line, then carries the parsed values into the
 * game's globals and the engine's ad service.
 */
#include "app/headless/PlayOptions.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "game/progress/LoadingScreen.h"

namespace app {

vm::AdAvailability PlayOptions::availability() const {
  if (ads == "none") return vm::AdAvailability::None;
  if (ads == "flaky") return vm::AdAvailability::Flaky;
  // Any other text counts as ready; the option's own check lets only the three words through.
  return vm::AdAvailability::Ready;
}

void addPlayOptions(CLI::App& cli, PlayOptions& o) {
  cli.add_option("--mode", o.mode, "Timer Mode or Free Mode: timer|free")
      ->check(CLI::IsMember({"timer", "free"}))
      ->capture_default_str();
  cli.add_option("--ads", o.ads, "Ad fill: ready|none|flaky (flaky: every second load fails)")
      ->check(CLI::IsMember({"ready", "none", "flaky"}))
      ->capture_default_str();
}

void applyPlayOptions(vm::Engine& engine, const PlayOptions& o) {
  // The two flags are separate globals, so both are written to keep them opposite.
  game::LoadingScreen::isFreeMode = o.freeMode();
  game::LoadingScreen::isTimerMode = !o.freeMode();
  engine.services().ads().setAvailability(o.availability());
}

}  // namespace app
