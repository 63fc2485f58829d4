/*
 * Drives the static PlayerPrefs calls against a SQLite file in a scratch directory and checks both
 * what the game reads back and what is left on disk. Tests end one engine and start another to
 * prove persistence, or open a second PrefsStore on the same file to see only what is committed.
 * The lines Debug records are static state, so the fixture resets them around each test, and
 * several tests count them. The parameterized suite plants an unusable prefs.db before the engine
 * starts and checks that it is renamed, not lost.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "../platform/ScratchDir.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/Services.h"

using namespace vm;
using vmtest::readFile;
using vmtest::writeFile;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::resetStatics();
    Debug::setEcho(false);
  }
  void TearDown() override { Debug::resetStatics(); }

  // PlayerPrefs calls take no engine, so keep the result in a local while using them; a discarded
  // one is destroyed at once.
  std::unique_ptr<Engine> start() {
    EngineConfig cfg;
    cfg.dataDir = dir.path();
    return std::make_unique<Engine>(cfg);
  }
  std::filesystem::path db() const { return dir / "prefs.db"; }

  // As a fixture member it outlives the engines, which are locals of the test bodies, so the
  // directory is removed after they are gone.
  vmtest::ScratchDir dir;
};

// Runs SQL on a store file from outside the game.
void sql(const std::filesystem::path& file, const char* statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, statements, nullptr, nullptr, &err);
  // err stays null on success, and sqlite3_free accepts null. The text is copied first so that
  // everything is released before the assertion, which returns from this function if it fails.
  std::string why = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << why;
}

TEST_F(PrefsTest, TypedEntriesRoundTripAndOtherTypesReadAsTheDefault) {
  auto engine = start();
  PlayerPrefs::setInt("i", -5);
  PlayerPrefs::setFloat("f", 1.0001f);
  PlayerPrefs::setString("s", "L1Completed");

  EXPECT_EQ(PlayerPrefs::getInt("i"), -5);
  // Compared exactly, not with a tolerance: the float must not be rounded on its way through the
  // store.
  EXPECT_EQ(PlayerPrefs::getFloat("f"), 1.0001f);
  EXPECT_EQ(PlayerPrefs::getString("s"), "L1Completed");

  // Numbers are not converted either: the int -5 read as a float gives the default 7.5, not -5.
  EXPECT_EQ(PlayerPrefs::getFloat("i", 7.5f), 7.5f);
  EXPECT_EQ(PlayerPrefs::getString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::getInt("f", 9), 9);
  EXPECT_EQ(PlayerPrefs::getString("f"), "");
  EXPECT_EQ(PlayerPrefs::getInt("s", 3), 3);
  EXPECT_EQ(PlayerPrefs::getFloat("s"), 0.0f);

  // Missing keys read as the defaults and are not created by reading.
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 0);
  EXPECT_EQ(PlayerPrefs::getString("DNameKey", "nobody"), "nobody");
  EXPECT_FALSE(PlayerPrefs::hasKey("ScorePurpleKey"));

  // A write of another type replaces the entry and its type.
  PlayerPrefs::setString("i", "now text");
  EXPECT_EQ(PlayerPrefs::getInt("i", 42), 42);
  EXPECT_EQ(PlayerPrefs::getString("i"), "now text");

  // Extremes survive the trip.
  PlayerPrefs::setInt("max", INT_MAX);
  PlayerPrefs::setInt("min", INT_MIN);
  EXPECT_EQ(PlayerPrefs::getInt("max"), INT_MAX);
  EXPECT_EQ(PlayerPrefs::getInt("min"), INT_MIN);
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAll) {
  auto engine = start();
  PlayerPrefs::setString("empty", "");
  EXPECT_TRUE(PlayerPrefs::hasKey("empty"));  // present, though it reads like a missing key
  EXPECT_EQ(PlayerPrefs::getString("empty", "d"), "");

  PlayerPrefs::setInt("a", 1);
  PlayerPrefs::setInt("b", 2);
  PlayerPrefs::deleteKey("a");
  // Deleting a key that does not exist must pass quietly.
  PlayerPrefs::deleteKey("never-there");
  EXPECT_FALSE(PlayerPrefs::hasKey("a"));
  EXPECT_EQ(PlayerPrefs::getInt("a", -1), -1);
  EXPECT_TRUE(PlayerPrefs::hasKey("b"));

  PlayerPrefs::deleteAll();
  EXPECT_FALSE(PlayerPrefs::hasKey("b"));
  EXPECT_FALSE(PlayerPrefs::hasKey("empty"));
  PlayerPrefs::setInt("b", 3);  // the store still works after being emptied
  EXPECT_EQ(PlayerPrefs::getInt("b"), 3);
}

TEST_F(PrefsTest, HostileKeysAndValuesAreStoredVerbatim) {
  // The explicit length 3 keeps the NUL inside "a\0b". If keys were cut at the NUL, that key
  // (value 106) and "a" (value 107) would be one entry, and the second write would replace the
  // first.
  const std::string keys[] = {
      "it's",
      "\"quoted\"",
      "'; DROP TABLE prefs; --",
      "\"); DELETE FROM prefs; --",
      "Station – Ærøskøbing 駅 🚇",
      "",
      std::string("a\0b", 3),
      "a",
      "%s%n?1",
  };
  {
    auto engine = start();
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      PlayerPrefs::setInt(keys[i], static_cast<int>(i) + 100);
      // The key text is also stored as a value, so each string is tried in both places.
      PlayerPrefs::setString(keys[i] + "#v", keys[i]);
    }
  }
  auto engine = start();
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    SCOPED_TRACE(keys[i]);
    EXPECT_EQ(PlayerPrefs::getInt(keys[i]), static_cast<int>(i) + 100);
    EXPECT_EQ(PlayerPrefs::getString(keys[i] + "#v"), keys[i]);
  }
  // Lookups are exact: another letter case does not match, nor does the part behind the NUL.
  EXPECT_FALSE(PlayerPrefs::hasKey("IT'S"));
  EXPECT_FALSE(PlayerPrefs::hasKey("b"));
  EXPECT_TRUE(Debug::lines().empty());
}

TEST_F(PrefsTest, WritesPersistAcrossEnginesWithoutSave) {
  {
    auto first = start();
    PlayerPrefs::setInt("ScorePurpleKey", 1234);
    PlayerPrefs::setString("DNameKey", "Ana");
    PlayerPrefs::setFloat("volume", 0.25f);
    PlayerPrefs::setInt("gone", 1);
    PlayerPrefs::deleteKey("gone");
    // Committed at once: another connection sees the write while the game still runs.
    PrefsStore outside(db());
    EXPECT_EQ(outside.getInt("ScorePurpleKey"), 1234);
    EXPECT_TRUE(outside.persistent());
  }
  auto second = start();
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 1234);
  EXPECT_EQ(PlayerPrefs::getString("DNameKey"), "Ana");
  EXPECT_EQ(PlayerPrefs::getFloat("volume"), 0.25f);
  EXPECT_FALSE(PlayerPrefs::hasKey("gone"));
  EXPECT_TRUE(Debug::lines().empty());
}

TEST_F(PrefsTest, ABatchCommitsWhenItsOutermostScopeEndsAndDropsEverythingOnAnException) {
  auto engine = start();
  PlayerPrefs::setInt("ScorePurpleKey", 1);
  // A second connection sees only committed data, so it separates what is in the file from what
  // the game's own connection still holds pending.
  PrefsStore outside(db());
  ASSERT_TRUE(outside.persistent());
  {
    PlayerPrefs::Batch completion;
    PlayerPrefs::setInt("ScorePurpleKey", 700);
    {
      PlayerPrefs::Batch inner;
      PlayerPrefs::setString("gotoL2", "L1Completed");
      PlayerPrefs::deleteKey("nothing");
    }
    // The inner batch joined the outer one: nothing is in the file yet, but the game reads
    // its own writes.
    EXPECT_FALSE(outside.hasKey("gotoL2"));
    EXPECT_EQ(outside.getInt("ScorePurpleKey"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 700);
  }
  EXPECT_EQ(outside.getInt("ScorePurpleKey"), 700);
  EXPECT_EQ(outside.getString("gotoL2"), "L1Completed");

  try {
    PlayerPrefs::Batch completion;
    PlayerPrefs::setInt("ScorePurpleKey", 800);
    {
      // This scope ends normally before the throw, yet its write is dropped too, since only the
      // outermost scope commits.
      PlayerPrefs::Batch inner;
      PlayerPrefs::setString("gotoL2", "changed");
    }
    throw std::runtime_error("the completion failed half-way");
  } catch (const std::runtime_error&) {
  }
  // Read through the game's own connection, which saw 800 while the batch was open: 700 here shows
  // a real rollback, not just a missing commit.
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 700);
  EXPECT_EQ(PlayerPrefs::getString("gotoL2"), "L1Completed");

  // Writes after a batch are committed one by one again.
  PlayerPrefs::setInt("ScorePurpleKey", 900);
  EXPECT_EQ(outside.getInt("ScorePurpleKey"), 900);
  EXPECT_TRUE(Debug::lines().empty());
}

TEST_F(PrefsTest, SaveFoldsTheLogIntoTheStoreFile) {
  auto engine = start();
  PlayerPrefs::setString("DNameKey", std::string(5000, 'x'));
  const auto wal = dir / "prefs.db-wal";
  ASSERT_TRUE(std::filesystem::exists(wal));
  EXPECT_GT(std::filesystem::file_size(wal), 0u);
  PlayerPrefs::save();
  // The log is emptied but stays in place, so its size is checked and not its existence.
  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  // What the file alone holds now includes the write: a copy of it reads it back.
  std::filesystem::copy_file(db(), dir / "copy.db");
  PrefsStore copy(dir / "copy.db");
  EXPECT_EQ(copy.getString("DNameKey"), std::string(5000, 'x'));
}

// Each case leaves a file the store cannot use as its own at prefs.db.
struct Unreadable {
  // Used as the suffix of the test name, so it must be unique and hold only characters valid
  // there.
  const char* name;
  void (*make)(const std::filesystem::path& dir);
};

void garbage(const std::filesystem::path& dir) {
  writeFile(dir / "prefs.db", "this is not a database, just some text that a user saved here\n");
  writeFile(dir / "prefs.db-wal", "stale log");
  writeFile(dir / "prefs.db-shm", "stale index");
}

void truncated(const std::filesystem::path& dir) {
  {
    PrefsStore full(dir / "prefs.db");
    full.begin();  // one commit, not 400 synced ones: the same rows
    // 400 values of 200 bytes make 80,000 bytes, enough to spread over many pages, so that halving
    // the file cuts away real content.
    for (int i = 0; i < 400; ++i)
      full.setString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
    full.commit();
    // Folds the log into prefs.db, so that the file cut below is the one holding the rows.
    full.save();
  }
  std::filesystem::resize_file(dir / "prefs.db", std::filesystem::file_size(dir / "prefs.db") / 2);
}

// A healthy database, but without the table this store needs.
void otherSchema(const std::filesystem::path& dir) {
  sql(dir / "prefs.db",
      "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1);");
}

void ourNameOtherLayout(const std::filesystem::path& dir) {
  // Marked as ours, but with a table of another shape.
  sql(dir / "prefs.db",
      "PRAGMA application_id=1447907410; PRAGMA user_version=1;"
      "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('k', x'00');");
}

class UnreadableStoreTest : public PrefsTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableStoreTest, IsMovedAsideWithOneLineAndTheGameStartsFresh) {
  // The file must be in place before start(), because the engine opens the store.
  GetParam().make(dir.path());
  const std::string before = readFile(db());
  // The garbage case plants a log and an index beside the store; they are checked below only when
  // present.
  const bool hadWal = std::filesystem::exists(dir / "prefs.db-wal");

  {
    auto engine = start();
    // "key1" comes from the truncated case and "k" from the other-layout case: neither may show
    // through.
    EXPECT_FALSE(PlayerPrefs::hasKey("key1"));
    EXPECT_FALSE(PlayerPrefs::hasKey("k"));
    PlayerPrefs::setInt("ScorePurpleKey", 77);
    EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 77);
    EXPECT_TRUE(engine->services().prefs().persistent());
  }

  const auto aside = dir / "prefs.db.corrupt-1";
  ASSERT_TRUE(std::filesystem::exists(aside));
  // A plain comparison keeps a failure from printing the whole binary file.
  EXPECT_TRUE(readFile(aside) == before) << "not kept byte for byte";
  if (hadWal) {
    // The suffix follows the new name because SQLite looks for a database's log at its full name
    // plus "-wal".
    EXPECT_EQ(readFile(dir / "prefs.db.corrupt-1-wal"), "stale log");
    EXPECT_EQ(readFile(dir / "prefs.db.corrupt-1-shm"), "stale index");
  }
  auto lines = Debug::lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], ::testing::HasSubstr(db().string() + " cannot be read"));
  EXPECT_THAT(lines[0], ::testing::HasSubstr("moved it aside to " + aside.string()));

  // The fresh store is the real one now.
  auto again = start();
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 77);
  // Still the one line from the first start: the second found nothing to complain about.
  EXPECT_EQ(Debug::lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, UnreadableStoreTest,
                         ::testing::Values(Unreadable{"Garbage", garbage},
                                           Unreadable{"Truncated", truncated},
                                           Unreadable{"OtherSchema", otherSchema},
                                           Unreadable{"OurNameOtherLayout", ourNameOtherLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ASecondBadStoreGoesToTheNextFreeName) {
  // With -1 taken, the garbage must go to -2 and leave the earlier file unchanged.
  writeFile(dir / "prefs.db.corrupt-1", "earlier");
  garbage(dir.path());
  {
    auto engine = start();
    PlayerPrefs::setInt("x", 1);
  }
  EXPECT_EQ(readFile(dir / "prefs.db.corrupt-1"), "earlier");
  EXPECT_THAT(readFile(dir / "prefs.db.corrupt-2"), ::testing::StartsWith("this is not"));
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedIsLeftAloneAndTheSessionRunsInMemory) {
  // A directory where the file should be: not corrupt, just unusable; nothing may move it.
  std::filesystem::create_directory(db());
  writeFile(db() / "keep", "mine");
  auto engine = start();
  PlayerPrefs::setInt("ScorePurpleKey", 5);
  EXPECT_EQ(PlayerPrefs::getInt("ScorePurpleKey"), 5);
  // The write above worked, but it lives only as long as this engine.
  EXPECT_FALSE(engine->services().prefs().persistent());
  EXPECT_EQ(readFile(db() / "keep"), "mine");
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.corrupt-1"));
  auto lines = Debug::lines();
  ASSERT_EQ(lines.size(), 1u);
  // The wording differs from the "cannot be read" line of a store that is moved aside.
  EXPECT_THAT(lines[0], ::testing::HasSubstr("cannot open " + db().string()));
}

}  // namespace
