#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/RotatingFile.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

using namespace vm;
using vmtest::readFile;
using vmtest::writeFile;

namespace {

const std::string kFull(RotatingFile::kMaxBytes, 'o');  // a file that has reached the limit

// A file at the limit with three old ones beside it.
void fullWithThreeOld(const std::filesystem::path& file) {
  writeFile(file, kFull);
  for (int n = 1; n <= 3; ++n)
    writeFile(file.string() + "." + std::to_string(n), "old " + std::to_string(n));
}

TEST(RotatingFile, RotatesAtTheLimitKeepingThreeOldFiles) {
  vmtest::ScratchDir dir;
  const auto file = dir / "veldmark.log";
  fullWithThreeOld(file);
  RotatingFile f;
  ASSERT_TRUE(f.open(file));
  ASSERT_TRUE(f.append("new\n"));
  EXPECT_EQ(readFile(file), "new\n");
  EXPECT_EQ(readFile(file.string() + ".1"), kFull);
  EXPECT_EQ(readFile(file.string() + ".2"), "old 1");
  EXPECT_EQ(readFile(file.string() + ".3"), "old 2");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".4"));  // "old 3" is gone

  // Another process rotates the file away: our next line goes to the file under the name,
  // which is not rotated again for being new.
  std::filesystem::rename(file, file.string() + ".1");
  ASSERT_TRUE(f.append("after\n"));
  EXPECT_EQ(readFile(file), "after\n");
  EXPECT_EQ(readFile(file.string() + ".1"), "new\n");
}

TEST(RotatingFile, TheLogAndTheAnalyticsFileRotate) {
  vmtest::ScratchDir dir;
  fullWithThreeOld(dir / "veldmark.log");
  fullWithThreeOld(dir / "analytics.jsonl");
  Debug::resetStatics();
  Debug::setEcho(false);
  {
    EngineConfig cfg;
    cfg.dataDir = dir.path();
    Engine engine(cfg);
    Debug::log("a line after a long history");
    Analytics& a = engine.services().analytics();
    a.initialize();
    a.designEvent("Menu:Share");
  }
  Debug::resetStatics();
  for (const char* name : {"veldmark.log", "analytics.jsonl"}) {
    SCOPED_TRACE(name);
    const auto file = dir / name;
    EXPECT_LT(readFile(file).size(), 200u);
    EXPECT_EQ(readFile(file.string() + ".1"), kFull);
    EXPECT_EQ(readFile(file.string() + ".3"), "old 2");
  }
  EXPECT_NE(readFile(dir / "veldmark.log").find("a line after a long history"), std::string::npos);
  EXPECT_NE(readFile(dir / "analytics.jsonl").find("Menu:Share"), std::string::npos);
}

}  // namespace
