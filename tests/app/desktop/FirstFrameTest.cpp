// The start-up figure of the real binary: --first-frame-exit in a virtual X display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/Command.h"

namespace {

namespace fs = std::filesystem;

vmtest::CommandRun shell(const std::string& line) {
  return vmtest::runCommand(line + " 2>&1");
}

// N of a line "first frame: N ms after exec" in `out`; -1 when there is no such line.
long firstFrameMs(const std::string& out) {
  const std::string head = "first frame: ", tail = " ms after exec\n";
  for (size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
    const size_t digits = at + head.size();
    size_t end = digits;
    while (end < out.size() && out[end] >= '0' && out[end] <= '9') ++end;
    if (end > digits && out.compare(end, tail.size(), tail) == 0)
      return std::stol(out.substr(digits, end - digits));
  }
  return -1;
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
  const long ms = firstFrameMs(r.out);
  ASSERT_GE(ms, 0) << r.out;
  EXPECT_GT(ms, 0);
  EXPECT_LE(double(ms), took.count()) << r.out;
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
