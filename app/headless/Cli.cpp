/*
 * Turns the command line into one of three jobs: a scene run without a window, a report drawn from
 * a recorded run, or a check of line files. CLI11 fills local variables while parsing, and only
 * after a clean parse does the code look at which subcommand was named and call its worker. Errors
 * the workers throw are caught here and become one line on stderr and an exit code. Code 2 stands
 * for bad arguments or input and 1 for a failed monkey run.
 */
#include "app/headless/Cli.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/headless/CheckLines.h"
#include "app/headless/Monkey.h"
#include "app/headless/OptionChecks.h"
#include "app/headless/Report.h"
#include "app/headless/RunScript.h"
#include "app/headless/Sim.h"
#include "engine/platform/Log.h"

namespace app {

namespace {

constexpr int kUsageError = 2;

int fail(const std::string& why) {
  std::cerr << "veldmark: " << why << "\n";
  return kUsageError;
}

}  // namespace

int runCli(int argc, char** argv) {
  CLI::App cli{"Veldmark Metro: drive the metro of Veldmark."};
  // At most one subcommand may be given. None is let through by the parser, so that the code below
  // can answer with its own message.
  cli.require_subcommand(0, 1);

  // The options bind to these variables by reference, so the variables must live until the parse
  // is over. Values already in `sim` serve as the defaults.
  SimOptions sim;
  std::string dataDir;
  auto* simCmd = cli.add_subcommand("sim", "Run a scene without a window at a fixed frame time");
  auto* sceneOpt =
      simCmd->add_option("--scene", sim.scene, "Scene name (test-track, menu, L1, ...)")
          ->capture_default_str();
  // A level and a scene name both choose what to load, so CLI11 refuses a command that gives the
  // two together.
  simCmd->add_option("--level", sim.level, "Level 1..4 instead of --scene")->excludes(sceneOpt);
  simCmd->add_option("--fps", sim.fps, "Frames per second of game time")->capture_default_str();
  simCmd->add_option("--seconds", sim.seconds, "Game seconds to run (--autopilot: an hour)")
      ->check(finiteIn(0, 24 * 3600))
      ->capture_default_str();
  simCmd->add_option("--seed", sim.seed, "Seed of the random generator")
      ->check(seedNumber())
      ->capture_default_str();
  auto* inputOpt = simCmd->add_option("--input", sim.inputFile, "Run script of timed inputs")
                       ->check(nonEmptyPath());
  // The autopilot and a run script would both drive the train, so they exclude each other.
  simCmd->add_flag("--autopilot", sim.autopilot, "Let the autopilot drive the level")
      ->excludes(inputOpt);
  simCmd
      ->add_option("--record", sim.recordFile, "With --autopilot: write its inputs as a run script")
      ->check(nonEmptyPath());
  simCmd->add_flag("--json", sim.json, "Print a JSON summary when the run ends");
  simCmd->add_option("--monkey", sim.monkey, "Random play from this seed, checked every frame")
      ->check(seedNumber());
  simCmd->add_option("--data-dir", dataDir, "Where saved data lives")->check(nonEmptyPath());
  simCmd->add_option("--settings", sim.settingsFile, "Settings file of the saved-data digest")
      ->check(nonEmptyPath());
  addPlayOptions(*simCmd, sim.play);

  std::string reportRecord, reportSvg;
  auto* reportCmd = cli.add_subcommand("report", "Draw the driving report of a sim --json record");
  reportCmd->add_option("record", reportRecord, "The record (veldmark sim ... --json > RUN.json)")
      ->required();
  reportCmd->add_option("-o,--output", reportSvg, "The SVG file to write")->required();

  std::vector<std::string> lineFiles;
  auto* checkCmd = cli.add_subcommand("check-lines", "Check line files (none: the built-in lines)");
  checkCmd->add_option("files", lineFiles, "Line files to check");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::string what = e.what();
    return fail(what.empty() ? "bad arguments" : what);
  }

  if (*checkCmd) return checkLines(lineFiles, std::cout, std::cerr);
  if (*reportCmd) {
    try {
      writeReport(reportRecord, reportSvg);
      return 0;
    } catch (const ReportError& e) {
      return fail(e.what());
    }
  }
  if (!*simCmd) return fail("choose a command: sim, check-lines or report");

  sim.dataDir = dataDir;
  // The count tells whether the user gave --seconds at all. Comparing the value with the default
  // would not do, since a user may ask for exactly that number.
  if (sim.autopilot && simCmd->count("--seconds") == 0) sim.seconds = kAutopilotSeconds;
  try {
    // This comes before runSim so that it holds for the whole run; --json turns the echo off.
    vm::Debug::setEcho(!sim.json);
    auto summary = runSim(sim);
    if (sim.json) {
      std::cout << summary.dump(2) << "\n";
    } else {
      // A scene without a speedometer (the menus) has no readout to show.
      const std::string readout = summary["readout"].get<std::string>();
      std::cout << "scene " << summary["scene"].get<std::string>() << ": "
                << summary["frames"].get<long>() << " frames, game time "
                << summary["game_time"].get<float>() << " s, "
                << (readout.empty() ? "no speed readout" : "readout " + readout + " km/h")
                << ", path time " << summary["path_time"].get<float>() << " s\n";
    }
    return 0;
  } catch (const ScriptError& e) {
    return fail(e.what());
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  } catch (const MonkeyFailure& e) {
    std::cerr << "veldmark: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace app
