/*
 * Checks how the data directory is chosen and where log lines go: stderr, memory and the current
 * engine's log file. The directory tests point HOME and XDG_DATA_HOME into a scratch directory and
 * compare the resolved path. The log tests build engines over scratch directories; the engine
 * built last receives the lines until another is made current. Debug's lines and echo switch are
 * static, so the fixture resets them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"

using namespace vm;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using vmtest::readFile;

namespace {

TEST(DataDir, OverrideThenXdgThenHome) {
  vmtest::ScratchDir dir;
  // Named strings, because the cases and EnvVar take c_str() pointers that must stay valid through
  // the loop.
  const std::string xdg = (dir / "xdg").string();
  const std::string home = (dir / "home").string();
  // A null xdg is a missing variable, as against an empty one. Both fall back to HOME, and so does
  // a relative path: "relative/data" gives home/.local/share/veldmark.
  struct Case {
    const char* name;
    std::filesystem::path override;
    const char* xdg;
    std::filesystem::path expected;
  } const cases[] = {
      {"override wins", dir / "given" / "nested", xdg.c_str(), dir / "given" / "nested"},
      {"xdg", {}, xdg.c_str(), dir / "xdg" / "veldmark"},
      {"empty xdg", {}, "", dir / "home" / ".local" / "share" / "veldmark"},
      {"relative xdg", {}, "relative/data", dir / "home" / ".local" / "share" / "veldmark"},
      {"no xdg", {}, nullptr, dir / "home" / ".local" / "share" / "veldmark"},
  };
  vmtest::EnvVar homeVar("HOME", home.c_str());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vmtest::EnvVar xdgVar("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(resolveDataDir(c.override), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));  // created on demand
  }
}

TEST(DataDir, EngineResolvesItsConfiguredDirectoryOnlyWhenFirstNeeded) {
  vmtest::ScratchDir dir;
  vmtest::EnvVar xdgVar("XDG_DATA_HOME", (dir / "xdg").c_str());
  Engine engine;
  // Asked before dataDir(), since that call creates the directory.
  EXPECT_FALSE(std::filesystem::exists(dir / "xdg"));
  EXPECT_EQ(engine.services().dataDir(), dir / "xdg" / "veldmark");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "veldmark"));
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::resetStatics(); }
  void TearDown() override { Debug::resetStatics(); }
  vmtest::ScratchDir dir;
};

Engine* makeEngine(std::unique_ptr<Engine>& slot, const std::filesystem::path& data) {
  EngineConfig cfg;
  cfg.dataDir = data;
  slot = std::make_unique<Engine>(cfg);
  return slot.get();
}

TEST_F(LogTest, LinesGoToStderrMemoryAndTheCurrentEnginesFile) {
  std::unique_ptr<Engine> a, b;
  makeEngine(a, dir / "a");
  makeEngine(b, dir / "b");  // current now

  ::testing::internal::CaptureStderr();
  Debug::log("Ad Loaded: reward Rewarded_Android");
  // Echo goes off while stderr is still captured, so the captured text shows that the second line
  // skipped stderr, though it reached memory and b's file.
  Debug::setEcho(false);
  Debug::log("quiet line");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Ad Loaded: reward Rewarded_Android\n");

  a->makeCurrent();
  Debug::log("for a");
  EXPECT_THAT(Debug::lines(),
              ElementsAre("Ad Loaded: reward Rewarded_Android", "quiet line", "for a"));

  const std::string bFile = readFile(dir / "b" / "veldmark.log");
  const std::string aFile = readFile(dir / "a" / "veldmark.log");
  // MatchesRegex has to match the whole file, so a stray "for a" in b's log would fail here.
  EXPECT_THAT(bFile, ::testing::MatchesRegex("[0-9-]+ [0-9:]+ Ad Loaded: reward Rewarded_Android\n"
                                             "[0-9-]+ [0-9:]+ quiet line\n"));
  EXPECT_THAT(aFile, EndsWith(" for a\n"));

  Debug::clear();
  EXPECT_TRUE(Debug::lines().empty());
}

TEST_F(LogTest, TheFileIsAppendedToAcrossRunsAndNeverNeeded) {
  Debug::setEcho(false);
  {
    std::unique_ptr<Engine> e;
    makeEngine(e, dir.path());
    Debug::log("first run");
  }
  // Plays the part of a new process: memory is emptied, which is why "first run" is absent from
  // the list at the end.
  Debug::resetStatics();
  Debug::setEcho(false);
  {
    std::unique_ptr<Engine> e;
    makeEngine(e, dir.path());
    Debug::log("second run");
  }
  const std::string text = readFile(dir / "veldmark.log");
  EXPECT_THAT(text, ::testing::HasSubstr(" first run\n"));
  EXPECT_THAT(text, EndsWith(" second run\n"));

  // No engine: memory only. A data directory that is a plain file: the line is still kept.
  Debug::log("no engine");
  vmtest::writeFile(dir / "plain", "x");
  std::unique_ptr<Engine> e;
  makeEngine(e, dir / "plain");
  Debug::log("unwritable");
  EXPECT_THAT(Debug::lines(), ElementsAre("second run", "no engine", "unwritable"));
}

}  // namespace
