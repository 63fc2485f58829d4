#pragma once
// Runs the game's window binary in a virtual X display. Under ctest every window test shares
// the one display the run starts (tests/support/shared-display writes its number and its
// server's pid to VELDMARK_TEST_DISPLAY_DIR); without it, a test starts a display of its own
// through xvfb-run.
#include <signal.h>
#include <sys/types.h>

#include <fstream>
#include <string>

#include "support/Command.h"

namespace vmtest {

// For a run of the window binary: under the sanitizers memory errors still end the run, but
// leaks are not looked for, since the GL driver and the desktop's system libraries free part of
// their memory only after they are unloaded, where no stack can be traced (the in-process tests
// cover the front end's own code for leaks).
inline std::string windowSanitizerEnv() {
  return "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 ";
}

// Real seconds a screenshot run draws between its fast-forward and its shot. A screenshot run
// draws unthrottled, so every drawn frame costs a core for nothing the picture shows; this still
// draws two frames at the least (the first one's clock step is next to nothing), so that the
// canvas has the depths of a frame drawn before the shot.
inline constexpr double kDrawnBeforeShot = 0.05;

// ":N" of the shared display while its server runs, or empty.
inline std::string sharedDisplay() {
#ifdef VELDMARK_TEST_DISPLAY_DIR
  const std::string dir = VELDMARK_TEST_DISPLAY_DIR;
  std::string display;
  long pid = 0;
  std::ifstream(dir + "/display") >> display;
  std::ifstream(dir + "/pid") >> pid;
  if (display.size() > 1 && display[0] == ':' && pid > 0 && ::kill(pid_t(pid), 0) == 0)
    return display;
#endif
  return {};
}

// The command line that runs the game binary with `args` in a window (standard error kept).
inline std::string windowCommand(const std::string& args) {
  const std::string display = sharedDisplay();
  const std::string server = display.empty() ? "xvfb-run -a -s '-screen 0 1600x900x24' env "
                                             : "env DISPLAY=" + display + " ";
  // One rasteriser thread: the tests run side by side and the pictures are the same. No
  // compose table for the window's input method: the tests' input comes from run scripts, and
  // reading the locale's table byte by byte was a tenth of a short window run.
  return server + "SDL_AUDIODRIVER=dummy LP_NUM_THREADS=1 XCOMPOSEFILE=/dev/null " +
         windowSanitizerEnv() + VELDMARK_BINARY + args + " 2>&1";
}

// Whether the window tests can get a display at all; `why` says what is missing.
inline bool displayAvailable(std::string& why) {
  if (!sharedDisplay().empty() || runCommand("command -v xvfb-run >/dev/null").code == 0)
    return true;
  why = "xvfb-run is needed for the window tests (scripts/install-deps installs it)";
  return false;
}

// The binary with `args` in a window. Separate xvfb-run servers started side by side may race
// for the same free display number; the loser tries again.
inline CommandRun runInWindow(const std::string& args) {
  const std::string cmd = windowCommand(args);
  CommandRun r = runCommand(cmd);
  for (int retry = 0; retry < 3 && r.out.find("Xvfb failed to start") != std::string::npos; ++retry)
    r = runCommand(cmd);
  return r;
}

}  // namespace vmtest
