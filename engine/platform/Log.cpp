#include "engine/platform/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>

#include "engine/Engine.h"
#include "engine/services/Services.h"

namespace vm {

namespace {

struct LogState {
  std::mutex mutex;
  bool echo = true;
  std::vector<std::string> lines;
  std::filesystem::path filePath;  // the file `fd` is open on, or that last failed to open
  int fd = -1;

  void closeFile() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    filePath.clear();
  }
};

LogState& state() {
  static LogState s;
  return s;
}

// The log file follows the engine that is current when the line is logged; without an engine
// the line goes to stderr and memory only.
void appendToFile(LogState& s, std::string_view line) {
  Engine* engine = Engine::currentOrNull();
  if (!engine) return;
  std::filesystem::path path = engine->services().dataDir() / "veldmark.log";
  if (path != s.filePath) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    s.filePath = path;
    if (s.fd < 0 && s.echo)
      std::cerr << "cannot open the log file " << path.string() << ": " << std::strerror(errno)
                << "\n";
  }
  if (s.fd < 0) return;

  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &tm);
  std::string out(stamp, n);
  out.append(line);
  out.push_back('\n');
  // One write per line: O_APPEND keeps lines whole when several processes share the file.
  const char* p = out.data();
  std::size_t left = out.size();
  while (left > 0) {
    ssize_t w = ::write(s.fd, p, left);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    p += w;
    left -= static_cast<std::size_t>(w);
  }
}

}  // namespace

void Debug::log(std::string_view line) {
  LogState& s = state();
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
