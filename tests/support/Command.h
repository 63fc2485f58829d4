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

}  // namespace vmtest
