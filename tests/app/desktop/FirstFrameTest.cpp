// The start-up figure of the real binary: --first-frame-exit in a virtual X display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

#include "support/Command.h"

namespace {

namespace fs = std::filesystem;

vmtest::CommandRun shell(const std::string& line) {
  return vmtest::runCommand(line + " 2>&1");
}

}  // namespace

// The first frame's time since exec, in one line, the process ending there; no later than the
// whole command (which also starts the virtual display) took.
TEST(FirstFrameExit, SaysWhenTheFirstFrameWasOnScreen) {
  ASSERT_EQ(shell("command -v xvfb-run").code, 0)
      << "xvfb-run is needed for the window tests (scripts/install-deps installs it)";
  const fs::path data =
      fs::temp_directory_path() / ("veldmark-first-frame-" + std::to_string(::getpid()));
  const std::string cmd =
      "xvfb-run -a -s '-screen 0 1600x900x24' env SDL_AUDIODRIVER=dummy "
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 " +
      std::string(VELDMARK_BINARY) + " --scene menu --first-frame-exit --data-dir " + data.string();
  const auto started = std::chrono::steady_clock::now();
  vmtest::CommandRun r = shell(cmd);
  // Parallel runs may race for the same free display number; the loser tries again.
  for (int retry = 0; retry < 3 && r.out.find("Xvfb failed to start") != std::string::npos; ++retry)
    r = shell(cmd);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  fs::remove_all(data);
  ASSERT_EQ(r.code, 0) << r.out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("first frame: ([0-9]+) ms after exec\n")))
      << r.out;
  const double ms = std::stod(m[1]);
  EXPECT_GT(ms, 0);
  EXPECT_LE(ms, took.count()) << r.out;
}

// A mode of its own: not beside a screenshot or the frame figures, refused before any window.
TEST(FirstFrameExit, StandsAlone) {
  for (const char* other : {" --bench-frames 3", " --screenshot-after 1 --screenshot x.png"}) {
    const vmtest::CommandRun r =
        shell("env -u DISPLAY " + std::string(VELDMARK_BINARY) + " --first-frame-exit" + other);
    EXPECT_EQ(r.code, 2) << other << ": " << r.out;
    EXPECT_NE(r.out.find("excludes"), std::string::npos) << r.out;
  }
}
