// Hostile input through the real binary: the command line, run scripts, settings and line
// files. Each case ends with exit code 2 and one line that starts with the given words, and
// nothing is written to the saved data.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/ScratchDir.h"
#include "scenes/lines/LineFile.h"
#include "support/Command.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The whole file, byte for byte. A file that cannot be opened gives no text, and parsing that as
// JSON throws, so a missing line file stops the test with an exception.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file and first makes the folders above it, which an ofstream would not do. The
// stream is a temporary, so it is flushed and closed by the end of its statement, before the
// command that reads the file starts. Binary mode keeps NUL and escape bytes as they are.
void writeText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// L1's line file with one change; `raw` then replaces the marker number 271828.5 in the text,
// for numbers JSON libraries will not write (1e999).
std::string editedL1(const std::function<void(json&)>& edit, const std::string& raw = "") {
  // Parsed afresh on each call, so no edit carries over into the next case.
  json doc = json::parse(readText(scenes::lines::builtinLinePath(1)));
  edit(doc);
  std::string text = doc.dump(1);
  // The marker's 8 characters make way for `raw`: a firstLeg of 271828.5 becomes 1e999. With `raw`
  // given, the edit must have put the marker in, otherwise find returns npos and replace throws
  // out_of_range.
  if (!raw.empty()) text.replace(text.find("271828.5"), 8, raw);
  return text;
}

// One command line to be refused: setUp lays out the files and returns the arguments, and the two
// texts say what the error line must hold. Nothing is written while the table is built; the test
// calls setUp once the case's folder exists.
struct Case {
  std::string what;
  // Prepares the case's folder; returns the command's arguments. `lines` stands in for the
  // built-in line files.
  std::function<std::string(const fs::path& dir, const fs::path& lines)> setUp;
  // Compared from the very first character of the output, so it has to stop before a path that
  // changes from run to run.
  std::string firstWords;
  std::string problem = "";  // also in the line, after a path that varies
};

// The data folder lies inside the case's own folder, where the test looks for prefs.db at the end.
// `more` comes last and may be empty.
std::string sim(const fs::path& dir, const std::string& more) {
  return "sim --seconds 0.5 --data-dir " + (dir / "data").string() + " " + more;
}

// A window run that plays a second and takes a screenshot, with `more` options.
std::string window(const fs::path& dir, const std::string& more) {
  return more + " --screenshot-after 1 --screenshot " + (dir / "x.png").string();
}

// The expected messages rely on the fixed name bad.run: they hold "bad.run:1:" and leave out the
// folder before it.
std::string withScript(const fs::path& dir, const std::string& script) {
  writeText(dir / "bad.run", script);
  return sim(dir, "--input " + (dir / "bad.run").string());
}

// A run script refused with `problem`, after its path.
Case scriptCase(const std::string& what, const std::string& script, const std::string& problem) {
  // The script is captured by value because the lambda runs long after this call has returned. NUL
  // bytes travel with it, since a std::string knows its own length.
  return {what, [script](const fs::path& dir, const fs::path&) { return withScript(dir, script); },
          "veldmark: ", problem};
}

// A line edit checked twice: by check-lines, and by a headless run of the level it is for.
Case lineCase(const std::string& what, std::function<std::string()> text,
              const std::string& firstWords, bool asLevel) {
  return {what,
          [text, asLevel](const fs::path& dir, const fs::path& lines) {
            // Overwrites the unchanged L1.json that the test copied into this folder, so that copy
            // has to be made before setUp runs.
            writeText(lines / "L1.json", text());
            // Both ways read the same edited file: check-lines is given its path, the level run
            // finds it through VELDMARK_LINES_DIR. The error line is expected to start with
            // "veldmark: " for the level run alone.
            return asLevel ? sim(dir, "--level 1") : "check-lines " + (lines / "L1.json").string();
          },
          (asLevel ? "veldmark: " : "") + firstWords};
}

// Builds the table in three parts: the fixed cases, one snapshot case for each time that is never
// reached, and each line-file edit twice. The 2 times and 8 edits add 2 + 16 cases to the fixed
// ones.
std::vector<Case> cases() {
  std::vector<Case> out = {
      {"settings.json is a directory (sim)",
       [](const fs::path& dir, const fs::path&) {
         // create_directories makes settings.json itself a folder, so the path exists but holds no
         // file to read.
         fs::create_directories(dir / "data" / "settings.json");
         return sim(dir, "");
       },
       "veldmark: settings file '", "settings.json' is a directory"},
      {"settings.json is a directory (window)",
       [](const fs::path& dir, const fs::path&) {
         fs::create_directories(dir / "data" / "settings.json");
         return "--data-dir " + (dir / "data").string() + " --screenshot-after 1 --screenshot " +
                (dir / "x.png").string();
       },
       "veldmark: settings file '", "settings.json' is a directory"},
      {"--settings is a directory",
       [](const fs::path& dir, const fs::path&) { return sim(dir, "--settings " + dir.string()); },
       "veldmark: settings file '", "' is a directory"},
      {"script from /dev/zero",
       [](const fs::path& dir, const fs::path&) { return sim(dir, "--input /dev/zero"); },
       "veldmark: /dev/zero: run script larger than 1048576 bytes"},
      scriptCase("script without line ends", "0 type " + std::string(9000, 'a'),
                 "bad.run:1: line longer than 4096 bytes"),
      {"script is a directory",
       [](const fs::path& dir, const fs::path&) { return sim(dir, "--input " + dir.string()); },
       "veldmark: ", ": run script is a directory"},
      {"empty --data-dir", [](const fs::path&, const fs::path&) { return "sim --data-dir ''"; },
       "veldmark: --data-dir: must not be empty"},
      {"empty --data-dir (window)",
       [](const fs::path& dir, const fs::path&) {
         return "--data-dir '' --screenshot-after 1 --screenshot " + (dir / "x.png").string();
       },
       "veldmark: --data-dir: must not be empty"},
      {"negative seed", [](const fs::path& dir, const fs::path&) { return sim(dir, "--seed -1"); },
       "veldmark: --seed: '-1' is not a seed"},
      {"seed past 64 bits",
       [](const fs::path& dir, const fs::path&) { return sim(dir, "--seed 18446744073709551616"); },
       "veldmark: --seed: '18446744073709551616' is not a seed"},
      {"--seconds nan",
       [](const fs::path& dir, const fs::path&) { return sim(dir, "--seconds nan"); },
       "veldmark: --seconds: 'nan' is not a number in 0..86400"},
      {"--screenshot-after nan",
       [](const fs::path& dir, const fs::path&) {
         // Written out without window(), which adds a --screenshot-after of its own and would give
         // the option twice.
         return "--screenshot-after nan --screenshot " + (dir / "x.png").string();
       },
       "veldmark: --screenshot-after: 'nan' is not a number in 0..3600"},
      {"--fast-forward inf",
       [](const fs::path& dir, const fs::path&) {
         return "--fast-forward inf --screenshot-after 1 --screenshot " + (dir / "x.png").string();
       },
       "veldmark: --fast-forward: 'inf' is not a number in 0..36000"},
      scriptCase("throttle nan", "1 throttle nan\n", "bad.run:1: expected a number after throttle"),
      scriptCase("lever inf", "1 lever inf\n", "bad.run:1: expected a number after lever"),
      scriptCase("time nan", "nan tap X\n",
                 "bad.run:1: expected a time in seconds at the start, got 'nan'"),
      scriptCase("time past a day", "1e9 tap X\n", "bad.run:1: time must lie in 0..86400 seconds"),
      scriptCase("pointer nan", "1 pointer-down nan 3\n",
                 "bad.run:1: expected <x> <y> after pointer-down"),
      // Control bytes are shown escaped: a NUL had cut the message short, an escape reached the
      // terminal.
      scriptCase("a time of NUL bytes", std::string("\0\0 tap X\n", 9),
                 "bad.run:1: expected a time in seconds at the start, got '\\x00\\x00'"),
      scriptCase("a tap on a terminal escape", "0 tap \x1b[2J\n",
                 "bad.run:1: no active object named '\\x1b[2J'"),
      {"empty --record (window)",
       [](const fs::path& dir, const fs::path&) { return window(dir, "--record ''"); },
       "veldmark: --record: must not be empty"},
      // The report had read its record unbounded: a directory threw out of the game, a device
      // never ended.
      {"report of a directory",
       [](const fs::path& dir, const fs::path&) {
         return "report " + dir.string() + " -o " + (dir / "r.svg").string();
       },
       "veldmark: ", ": record is a directory"},
      {"report of /dev/zero",
       [](const fs::path& dir, const fs::path&) {
         return "report /dev/zero -o " + (dir / "r.svg").string();
       },
       "veldmark: /dev/zero: record larger than 268435456 bytes"},
      scriptCase("pointer off the canvas", "1 pointer-up 640 -1e30\n",
                 "bad.run:1: <x> <y> must lie on the canvas, in 0..1280 and 0..720"),
  };
  // A shot at a time never reached is refused with the others.
  for (const std::string at : {"nan", "inf"})
    out.push_back({"--snapshot at " + at + " seconds",
                   [at](const fs::path& dir, const fs::path&) {
                     // The option joins the time and the file with a colon. The expected words end
                     // at that colon because the path after it differs from run to run.
                     return window(dir, "--snapshot " + at + ":" + (dir / "s.png").string());
                   },
                   "veldmark: --snapshot wants SECONDS:FILE, not '" + at + ":"});
  // Joins an edit that plants the marker number to the text that replaces it. Just the pointer
  // `raw` is captured, so it must be a string literal or something else that outlives the table.
  auto number = [](const char* raw, std::function<void(json&)> put) {
    return [raw, put] { return editedL1(put, raw); };
  };
  // An edit of L1.json and the place in the document that the error has to name. The limit of
  // 4294967356 is 2^32 + 60: cut down to 32 bits it would pass for an ordinary 60, so the case
  // fails if the number is narrowed before its range is checked.
  struct LineEdit {
    std::string what;
    std::function<std::string()> text;
    std::string firstWords;
  } lineEdits[] = {
      {"a number no double holds", number("1e999", [](json& d) { d["firstLeg"] = 271828.5; }),
       "L1.json: /: number out of range (1e999)"},
      {"a tiny marker spacing",
       [] { return editedL1([](json& d) { d["track"]["markerSpacing"] = 1e-6; }); },
       "L1.json: /track/markerSpacing: too small"},
      {"a station far away",
       [] { return editedL1([](json& d) { d["stations"][0]["pose"]["position"][0] = 1e308; }); },
       "L1.json: /stations/0/pose/position/0: out of range"},
      {"a pose heading of 1e300",
       [] { return editedL1([](json& d) { d["danger"]["load"]["yaw"] = 1e300; }); },
       "L1.json: /danger/load/yaw: out of range"},
      {"a straight of 1e308",
       [] { return editedL1([](json& d) { d["track"]["segments"][0]["straight"] = 1e308; }); },
       "L1.json: /track/segments/0/straight: out of range"},
      {"a track longer than a city line",
       [] {
         return editedL1([](json& d) {
           // Three straights of 50000 add 150000 to the track. The expected error names the
           // segment list and not one entry, so the sum is what is tested here.
           for (int i = 0; i < 3; ++i) d["track"]["segments"].push_back({{"straight", 50000}});
         });
       },
       "L1.json: /track/segments: longer than a city line"},
      {"two stations of one name",
       [] {
         // The second station takes the first one's name, and the error is expected at the later
         // of the two.
         return editedL1([](json& d) { d["stations"][1]["name"] = d["stations"][0]["name"]; });
       },
       "L1.json: /stations/1/name: duplicated station name"},
      {"a whole number past int",
       [] { return editedL1([](json& d) { d["zones"][0]["limit"] = 4294967356ull; }); },
       "L1.json: /zones/0/limit: out of range"},
  };
  for (const LineEdit& e : lineEdits) {
    out.push_back(lineCase(e.what + " (check-lines)", e.text, e.firstWords, false));
    out.push_back(lineCase(e.what + " (sim --level 1)", e.text, e.firstWords, true));
  }
  return out;
}

// Each case in a folder of its own, the runs a few at a time: each one is a process start.
TEST(BadInput, EachCaseIsOneLineWithExitCode2AndWritesNoSavedData) {
  const std::vector<Case> all = cases();
  // Kept until the test ends, because the last loop walks each folder after its run. The cases,
  // folders, arguments, commands and results share one index.
  std::vector<std::unique_ptr<vmtest::ScratchDir>> dirs;
  std::vector<std::string> args, commands;
  for (const Case& c : all) {
    dirs.push_back(std::make_unique<vmtest::ScratchDir>());
    const vmtest::ScratchDir& dir = *dirs.back();
    const fs::path lines = dir / "lines";
    fs::create_directories(lines);
    // Levels 2 to 4 stay as they are built in. Level 1 is copied as well, so the folder holds a
    // full set even for a case that does not touch the line files.
    for (int level = 2; level <= 4; ++level)
      fs::copy_file(scenes::lines::builtinLinePath(level),
                    lines / ("L" + std::to_string(level) + ".json"));
    fs::copy_file(scenes::lines::builtinLinePath(1), lines / "L1.json");
    // Comes after the copies, because copy_file without options throws when its target exists, as
    // L1.json would after a line case. It also comes before the threads start, so each run finds
    // its files in place.
    args.push_back(c.setUp(dir.path(), lines));
    // The order of the redirections matters: stderr is pointed at the captured output first and
    // stdout is thrown away after that, so r.out holds just the error text. XDG_DATA_HOME moves
    // the user's data folder into the case's own, where the search for prefs.db covers it too.
    commands.push_back("env XDG_DATA_HOME='" + (dir / "xdg").string() + "' VELDMARK_LINES_DIR='" +
                       lines.string() + "' " + VELDMARK_BINARY + " " + args.back() +
                       " 2>&1 >/dev/null");
  }
  // Sized in full before the threads start: each worker writes to elements that no other one
  // touches and the vector does not reallocate, so no lock is needed.
  std::vector<vmtest::CommandRun> runs(all.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic next++ hands out each index once. A worker stops at its first index past the end,
    // so the counter finishes four above the number of cases.
    for (size_t i = next++; i < all.size(); i = next++) runs[i] = vmtest::runCommand(commands[i]);
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) workers.emplace_back(worker);
  // Joined before the first check, so that the results are complete and the expectations run on
  // the test's own thread.
  for (std::thread& w : workers) w.join();
  for (size_t i = 0; i < all.size(); ++i) {
    const Case& c = all[i];
    const vmtest::CommandRun& r = runs[i];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.code, 2) << args[i] << "\n" << r.out;
    // rfind from position 0 can match nowhere else, so this is a starts-with test.
    EXPECT_EQ(r.out.rfind(c.firstWords, 0), 0u) << args[i] << "\n" << r.out;
    EXPECT_NE(r.out.find(c.problem), std::string::npos) << args[i] << "\n" << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    // Walks the whole case folder, "data" and "xdg" alike, since a refused run must leave the
    // saved data in neither.
    for (const auto& f : fs::recursive_directory_iterator(dirs[i]->path()))
      EXPECT_NE(f.path().filename(), "prefs.db") << f.path();
  }
}

// Files the game writes for the user are checked once closed: on a full disk the recording and
// the report had been lost without a word, and the run ended as if they were written.
TEST(BadInput, AFileWrittenOntoAFullDiskIsReported) {
  vmtest::ScratchDir dir;
  const std::string data = " --data-dir " + (dir / "data").string();
  const fs::path record = dir / "run.json";
  // An ordinary run whose JSON summary, redirected from stdout, becomes the record that the report
  // case reads. It has to come before the loop.
  vmtest::runCommand(std::string(VELDMARK_BINARY) + " sim --seconds 0.5 --json" + data + " >" +
                     record.string());
  // /dev/full can be opened, but writes to it fail for lack of space. A short text can sit in a
  // stream's buffer, so the failure may not show before the flush or the close.
  const struct {
    std::string args, message;
  } cases[] = {
      {"report " + record.string() + " -o /dev/full",
       "veldmark: /dev/full: cannot write the report"},
      {"sim --level 1 --seconds 0.5 --json --autopilot --record /dev/full" + data,
       "veldmark: /dev/full: cannot write the run script"},
  };
  for (const auto& c : cases) {
    const auto r = vmtest::runCommand("env XDG_DATA_HOME='" + (dir / "xdg").string() + "' " +
                                      VELDMARK_BINARY + " " + c.args + " 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    // The path is fixed here, so the whole output is compared and not just its beginning.
    EXPECT_EQ(r.out, c.message + "\n") << c.args;
  }
}

}  // namespace
