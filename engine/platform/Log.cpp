/*
 * Sends each log line to memory, to stderr while echo is on, and to a file in the current engine's
 * data directory. All the static methods work on one shared state and hold its mutex throughout.
 * Only the file's lines carry a time stamp.
 */
#include "engine/platform/Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>

#include "engine/Engine.h"
#include "engine/platform/RotatingFile.h"
#include "engine/services/Services.h"

namespace vm {

namespace {

struct LogState {
  std::mutex mutex;
  bool echo = true;
  std::vector<std::string> lines;
  std::filesystem::path filePath;  // the file `file` is open on, or that last failed to open
  RotatingFile file;

  // Forgetting the path as well makes the next line open the file again, even at the same place.
  void closeFile() {
    file.close();
    filePath.clear();
  }
};

LogState& state() {
  // Built on first use, so a line logged during static initialization finds it ready.
  static LogState s;
  return s;
}

// The log file follows the engine that is current when the line is logged; without an engine
// the line goes to stderr and memory only.
void appendToFile(LogState& s, std::string_view line) {
  Engine* engine = Engine::currentOrNull();
  if (!engine) return;
  std::filesystem::path path = engine->services().dataDir() / "veldmark.log";
  // The path is remembered even when opening fails, so a bad location is reported once and not
  // retried for every line.
  if (path != s.filePath) {
    s.filePath = path;
    if (!s.file.open(path) && s.echo)
      std::cerr << "cannot open the log file " << path.string() << ": " << std::strerror(errno)
                << "\n";
  }
  if (!s.file.isOpen()) return;

  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &tm);
  std::string out(stamp, n);
  out.append(line);
  out.push_back('\n');
  s.file.append(out);
}

}  // namespace

void Debug::log(std::string_view line) {
  LogState& s = state();
  // Held through appendToFile. The mutex is not recursive, so nothing called from there may log.
  std::lock_guard lock(s.mutex);
  s.lines.emplace_back(line);
  if (s.echo) std::cerr << line << "\n";
  appendToFile(s, line);
}

void Debug::setEcho(bool on) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = on;
}

bool Debug::echo() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  return s.echo;
}

std::vector<std::string> Debug::lines() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // The copy is made before the lock is released, so callers can walk it while others log.
  return s.lines;
}

void Debug::clear() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

void Debug::resetStatics() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = true;
  s.lines.clear();
  s.closeFile();
}

}  // namespace vm
