/*
 * Turns script actions into text lines and writes them out under a commented heading.
 * formatScriptAction makes one line per action, text() joins the heading and the lines, and save()
 * writes that text over the target file. checkWritable() is meant for before a run, so that a bad
 * path is refused before there is anything to lose.
 */
#include "app/headless/RunScriptWriter.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// to_chars without a precision gives the fewest digits that read back to the same float, and
// ignores the locale.
std::string shortest(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// Microseconds, rounded down, so that the action is due in the frame that took it.
std::string timeOf(double t) {
  // The added 1e-6 is a millionth of a microsecond: a product that rounding left a hair below a
  // whole number still counts as that number. A frame at 1/60 s gives 16666, written as 0.016666.
  const long long us = static_cast<long long>(std::floor(t * 1e6 + 1e-6));
  // Adding 1000000 and dropping the first digit keeps the leading zeros of the fraction: 1050000
  // gives "1." and "050000", trimmed to 1.05. The trimming stops at the point at the latest, so
  // 2.000000 becomes 2 and 10 keeps its zero.
  std::string s =
      std::to_string(us / 1000000) + "." + std::to_string(1000000 + us % 1000000).substr(1);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string formatScriptAction(const ScriptAction& a) {
  std::string line = timeOf(a.time) + " ";
  switch (a.kind) {
    case ActionKind::Throttle:
      return line + "throttle " + shortest(a.value);
    case ActionKind::Lever:
      return line + "lever " + shortest(a.value);
    case ActionKind::LeverRelease:
      return line + "lever release";
    case ActionKind::Press:
      return line + "press " + a.text;
    case ActionKind::Release:
      return line + "release " + a.text;
    case ActionKind::Tap:
      return line + "tap " + a.text;
    case ActionKind::KeyDown:
      return line + "key-down back";
    case ActionKind::KeyUp:
      return line + "key-up back";
    case ActionKind::Type:
      return line + "type " + a.text;
    case ActionKind::PointerDown:
      return line + "pointer-down " + shortest(a.x) + " " + shortest(a.y);
    case ActionKind::PointerUp:
      return line + "pointer-up " + shortest(a.x) + " " + shortest(a.y);
  }
  return line;
}

std::string RunScriptWriter::text() const {
  std::ostringstream out;
  std::istringstream heading(heading_);
  // Each line of the heading gets its own "# ", so a heading of several lines stays a comment
  // throughout. An empty heading writes nothing.
  for (std::string l; std::getline(heading, l);) out << "# " << l << "\n";
  for (const ScriptAction& a : actions_) out << formatScriptAction(a) << "\n";
  return out.str();
}

void RunScriptWriter::save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text();
  out.close();  // a full disk shows only when the buffer is written out
  if (!out) throw ScriptError(file.string() + ": cannot write the run script");
}

void RunScriptWriter::checkWritable(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    throw ScriptError(file.string() + ": is a directory, not a run script to write");
  // Append mode tries the open without emptying a file that is already there. A file that did not
  // exist is left behind empty.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out) throw ScriptError(file.string() + ": cannot write the run script");
}

}  // namespace app
