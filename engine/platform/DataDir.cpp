/*
 * Picks the directory for saved data from the override, the environment or the password database,
 * and creates it before returning it.
 */
#include "engine/platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace vm {

namespace {

std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // No HOME (a service, a stripped environment): ask the password database.
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry gives 0 with `found` null, so both are tested. pw_dir points into
  // `buf`; the returned path copies it before `buf` goes.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path resolveDataDir(const std::filesystem::path& override) {
  std::filesystem::path dir;
  if (!override.empty()) {
    dir = override;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME");
             xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    dir = std::filesystem::path(xdg) / "veldmark";
  } else if (auto home = homeDir(); !home.empty()) {
    dir = home / ".local" / "share" / "veldmark";
  }
  std::error_code ec;
  // No home at all: fall back to the working directory.
  if (dir.empty()) dir = std::filesystem::current_path(ec) / ".veldmark";
  std::filesystem::create_directories(dir, ec);
  return dir;
}

}  // namespace vm
