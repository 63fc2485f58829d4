#pragma once
// Runs a shell command line and keeps what it wrote to standard output (redirect standard
// error in the line to keep that too) and its exit code (-1 when it did not exit normally).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vmtest {

struct CommandRun {
  int code = -1;
  std::string out;
};

inline CommandRun runCommand(const std::string& line) {
  CommandRun r;
  FILE* p = popen(line.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// For a run of the window binary: under the sanitizers memory errors still end the run, but
// leaks are not looked for, since the GL driver and the desktop's system libraries free part of
// their memory only after they are unloaded, where no stack can be traced (the in-process tests
// cover the front end's own code for leaks).
inline std::string windowSanitizerEnv() {
  return "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 ";
}

}  // namespace vmtest
