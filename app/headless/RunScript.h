#pragma once
// Run scripts: timed inputs for the headless runner, the desktop screenshot mode and tests.
//   <t> <action> [args]     # comment
// <t> is seconds of unscaled time since the scene started; the action runs in the first frame
// that starts at or after it.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class ActionKind {
  Throttle,      // throttle <v>: press the throttle, drag it to exactly v, release
  Lever,         // lever <v>: press the lever and hold it at v
  LeverRelease,  // lever release
  Press,         // press <object>
  Release,       // release <object>
  Tap,           // tap <object>
  KeyDown,       // key-down back
  KeyUp,         // key-up back
  Type,          // type <text>
  PointerDown,   // pointer-down <x> <y> (reference-canvas units)
  PointerUp,     // pointer-up <x> <y>
};

struct ScriptAction {
  double time = 0;
  ActionKind kind = ActionKind::Tap;
  float value = 0;     // throttle and lever value
  float x = 0, y = 0;  // pointer position
  std::string text;    // object name or typed text
  int line = 0;
};

// Bounds of a script: its size, a line's length, and its times (a day, as --seconds).
inline constexpr std::size_t kMaxScriptBytes = 1 << 20;
inline constexpr std::size_t kMaxScriptLine = 4096;
inline constexpr double kMaxScriptTime = 24 * 3600;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a whole script; throws ScriptError naming the line and the problem. Numbers must be
// finite and in range: times 0..kMaxScriptTime, values 0..1, points on the reference canvas.
std::vector<ScriptAction> parseRunScript(std::string_view source, std::string_view fileName);
std::vector<ScriptAction> loadRunScript(const std::string& path);

// A word of a script as an error message shows it: in single quotes, with control bytes (a NUL,
// a terminal escape) written as \xNN so that the message stays one readable line.
std::string quotedWord(std::string_view word);

}  // namespace app
