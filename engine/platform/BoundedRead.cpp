/*
 * Reads a file piece by piece into a string under a size bound, and turns each outcome into a
 * short phrase for messages; on any outcome but Ok the string ends up empty.
 */
#include "engine/platform/BoundedRead.h"

#include <fstream>
#include <system_error>

namespace vm {

ReadOutcome readBounded(const std::filesystem::path& file, std::size_t maxBytes, std::string& out) {
  out.clear();
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return ReadOutcome::Missing;
  if (status.type() == std::filesystem::file_type::directory) return ReadOutcome::Directory;
  std::ifstream in(file, std::ios::binary);
  if (!in) return ReadOutcome::Unreadable;
  char buf[16384];
  // The last, short piece makes read() fail yet still counts in gcount(): 20000 bytes arrive as
  // 16384, then 3616.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    out.append(buf, static_cast<std::size_t>(in.gcount()));
    // Checked after each append, so exactly maxBytes passes and memory overshoots by one piece at
    // most.
    if (out.size() > maxBytes) {
      out.clear();
      return ReadOutcome::TooLarge;
    }
  }
  if (in.bad()) {
    out.clear();
    return ReadOutcome::Unreadable;
  }
  return ReadOutcome::Ok;
}

std::string describe(ReadOutcome outcome, std::size_t maxBytes) {
  switch (outcome) {
    case ReadOutcome::Ok:
      return "read";
    case ReadOutcome::Missing:
      return "not found";
    case ReadOutcome::Directory:
      return "is a directory";
    case ReadOutcome::Unreadable:
      return "cannot be read";
    case ReadOutcome::TooLarge:
      return "larger than " + std::to_string(maxBytes) + " bytes";
  }
  return "cannot be read";
}

}  // namespace vm
