#pragma once
// Log lines: no levels. Each line goes to stderr (unless echo is off), is appended to
// <data dir>/veldmark.log of the current engine (rotated at 1 MB, three old files kept), and is
// kept in memory for run summaries.
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class Debug {
 public:
  static void log(std::string_view line);

  // Echo to stderr; off for quiet tests and machine-readable runs.
  static void setEcho(bool on);
  static bool echo();

  // Every line logged since the last clear(), in order.
  static std::vector<std::string> lines();
  static void clear();

  // Class-initial state: echo on, no lines kept, the log file closed.
  static void resetStatics();
};

}  // namespace vm
