/*
 * Parses a run script, one timed action to a line, into a list ordered by time. Each line passes
 * through the same steps: length check, comment removal, time, verb, the verb's arguments, and a
 * final test that nothing is left over. The words are consumed from a shared `rest`, so the order
 * of the nextWord calls is the order of the grammar. The first fault throws a ScriptError with
 * file name and line number, and no partial list is returned.
 */
#include "app/headless/RunScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/BoundedRead.h"
#include "engine/ui/Screen.h"

namespace app {

namespace {

std::string_view trim(std::string_view s) {
  // Carriage returns count as blanks, so files with CRLF line ends parse the same way.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits off the next word; returns it and leaves the rest in `s`.
std::string_view nextWord(std::string_view& s) {
  // Both results are views into the source text, so they are valid only as long as it is. At the
  // end of the line the word is empty, which callers use as the sign of a missing argument.
  s = trim(s);
  size_t e = s.find_first_of(" \t");
  std::string_view w = s.substr(0, e);
  s = e == std::string_view::npos ? std::string_view{} : trim(s.substr(e));
  return w;
}

// A finite decimal number and nothing else: "nan" and "inf" are refused.
template <class T>
bool parseNumber(std::string_view w, T& out) {
  if (w.empty()) return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be consumed, so "12x" is refused although from_chars would read 12 from
  // it.
  return ec == std::errc{} && p == w.data() + w.size() && std::isfinite(out);
}

std::string numberText(double v) {
  // to_chars gives the shortest text that reads back as the same value, so 1 prints as "1".
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string withinText(double lo, double hi) {
  return numberText(lo) + ".." + numberText(hi);
}

}  // namespace

// Makes control bytes visible in error messages: a tab becomes \x09. Going through unsigned char
// keeps bytes from 0x80 up from being taken for negative values; they pass unchanged.
std::string quotedWord(std::string_view word) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (unsigned char c : word) {
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

std::vector<ScriptAction> parseRunScript(std::string_view source, std::string_view fileName) {
  std::vector<ScriptAction> out;
  int lineNo = 0;
  size_t pos = 0;
  double lastTime = 0;
  // Using <= gives a last line without a newline its turn; the step to size + 1 below then ends
  // the loop.
  while (pos <= source.size()) {
    size_t nl = source.find('\n', pos);
    std::string_view line =
        source.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? source.size() + 1 : nl + 1;
    ++lineNo;
    // Measured before the comment is cut off, so a long comment counts too.
    if (line.size() > kMaxScriptLine)
      throw ScriptError(std::string(fileName) + ":" + std::to_string(lineNo) +
                        ": line longer than " + std::to_string(kMaxScriptLine) + " bytes");
    // A # starts a comment anywhere, even within the text of a type action.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;

    // Builds the error and leaves the throw to the caller.
    auto fail = [&](const std::string& why) -> ScriptError {
      return ScriptError(std::string(fileName) + ":" + std::to_string(lineNo) + ": " + why);
    };

    ScriptAction a;
    a.line = lineNo;
    std::string_view rest = line;
    std::string_view tWord = nextWord(rest);
    if (!parseNumber(tWord, a.time) || a.time < 0)
      throw fail("expected a time in seconds at the start, got " + quotedWord(tWord));
    if (a.time > kMaxScriptTime)
      throw fail("time must lie in " + withinText(0, kMaxScriptTime) + " seconds");
    // Equal times are allowed, so several actions can share a moment; they keep their order in the
    // script.
    if (a.time < lastTime) throw fail("times must not go backwards");
    lastTime = a.time;
    std::string_view verb = nextWord(rest);

    // The helpers take their words from `rest` and store into `a`, so each must run after the verb
    // has been split off.
    auto needValue = [&] {
      std::string_view w = nextWord(rest);
      if (!parseNumber(w, a.value)) throw fail("expected a number after " + std::string(verb));
      if (a.value < 0 || a.value > 1) throw fail(std::string(verb) + " value must lie in [0, 1]");
    };
    auto needObject = [&] {
      std::string_view w = nextWord(rest);
      if (w.empty()) throw fail("expected an object name after " + std::string(verb));
      a.text = std::string(w);
    };
    auto needPoint = [&] {
      std::string_view xs = nextWord(rest), ys = nextWord(rest);
      if (!parseNumber(xs, a.x) || !parseNumber(ys, a.y))
        throw fail("expected <x> <y> after " + std::string(verb));
      // The bounds are the reference canvas, edges included, not the size of any actual window.
      constexpr float w = vm::Screen::kReferenceWidth, h = vm::Screen::kReferenceHeight;
      if (a.x < 0 || a.x > w || a.y < 0 || a.y > h)
        throw fail("<x> <y> must lie on the canvas, in " + withinText(0, w) + " and " +
                   withinText(0, h));
    };

    if (verb == "throttle") {
      a.kind = ActionKind::Throttle;
      needValue();
    } else if (verb == "lever") {
      // The whole remainder must be "release"; "lever release 1" falls to the other branch and
      // fails as a number. Nothing was consumed by the comparison, so `rest` is emptied by hand
      // for the leftover test.
      if (trim(rest) == "release") {
        a.kind = ActionKind::LeverRelease;
        rest = {};
      } else {
        a.kind = ActionKind::Lever;
        needValue();
      }
    } else if (verb == "press") {
      a.kind = ActionKind::Press;
      needObject();
    } else if (verb == "release") {
      a.kind = ActionKind::Release;
      needObject();
    } else if (verb == "tap") {
      a.kind = ActionKind::Tap;
      needObject();
    } else if (verb == "key-down" || verb == "key-up") {
      a.kind = verb == "key-down" ? ActionKind::KeyDown : ActionKind::KeyUp;
      std::string_view key = nextWord(rest);
      if (key != "back") throw fail("unknown key " + quotedWord(key) + " (only 'back')");
    } else if (verb == "type") {
      a.kind = ActionKind::Type;
      // Takes everything up to the end of the line, inner spaces included; blanks at either end
      // are already trimmed.
      a.text = std::string(rest);
      rest = {};
      if (a.text.empty()) throw fail("expected text after type");
    } else if (verb == "pointer-down" || verb == "pointer-up") {
      a.kind = verb == "pointer-down" ? ActionKind::PointerDown : ActionKind::PointerUp;
      needPoint();
    } else if (verb.empty()) {
      throw fail("expected an action after the time");
    } else {
      throw fail("unknown action " + quotedWord(verb));
    }
    // Catches surplus words after any verb, such as a second number after throttle.
    if (!trim(rest).empty())
      throw fail("unexpected " + quotedWord(trim(rest)) + " after " + std::string(verb));
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<ScriptAction> loadRunScript(const std::string& path) {
  std::string text;
  // The size limit is applied while reading, before any parsing. Outcomes other than success and
  // the two read failures are worded by vm::describe.
  switch (const auto outcome = vm::readBounded(path, kMaxScriptBytes, text)) {
    case vm::ReadOutcome::Ok:
      return parseRunScript(text, path);
    case vm::ReadOutcome::Missing:
    case vm::ReadOutcome::Unreadable:
      throw ScriptError(path + ": cannot read the run script");
    default:
      throw ScriptError(path + ": run script " + vm::describe(outcome, kMaxScriptBytes));
  }
}

}  // namespace app
