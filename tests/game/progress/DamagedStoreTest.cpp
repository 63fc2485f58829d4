// The saved progress after every kind of damage a player's machine can do to it. Each case
// starts from a store holding a driver's name and a score, damages it, and starts the game on
// it: one log line says what happened, the original file is kept, and a level plays.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "ProgressFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/progress/PrefKeys.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"

namespace fs = std::filesystem;
using game::CryptograpicEncryption;
namespace keys = game::prefkeys;

namespace {

constexpr const char* kName = "Ada";
constexpr int kScore = 640;

void sql(const fs::path& file, const char* statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  const int rc = sqlite3_exec(db, statements, nullptr, nullptr, &err);
  std::string why = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << why;
}

std::string bytes(size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

// What the game should make of the damaged store.
enum class Outcome {
  Intact,     // read and written as ever, nothing said
  Fresh,      // moved aside, a fresh store in its place
  Shown,      // read from a copy: the progress shows, nothing is written to the file
  LeftAlone,  // not read, not touched: an empty session
  Full,       // read; a write that does not fit is dropped whole
};

// Who may write what while the game runs (as a user without rights on it when the test runs
// as root, who may write anything).
enum class Access { Normal, ReadOnlyFile, ReadOnlyFolder };

struct Damage {
  const char* name;
  // Damages the store in `dir`; what it returns is held for as long as the game runs.
  std::function<std::shared_ptr<void>(const fs::path& dir)> make;
  Access access;
  Outcome outcome;
  const char* message;  // in the one "Preferences:" line; empty for none
};

// Test names and failure messages show the case by its name.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

std::shared_ptr<void> none(const fs::path&) {
  return nullptr;
}

// Another process's hold on the store: SQLite's exclusive locking mode keeps every other
// connection out until it closes.
std::shared_ptr<void> holdLock(const fs::path& dir) {
  sqlite3* db = nullptr;
  sqlite3_open((dir / "prefs.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE;"
               " UPDATE prefs SET value = value WHERE key = 'filler0'; COMMIT;",
               nullptr, nullptr, nullptr);
  return {db, [](void* p) { sqlite3_close(static_cast<sqlite3*>(p)); }};
}

const Damage kDamages[] = {
    {"truncated",
     [](const fs::path& dir) {
       fs::resize_file(dir / "prefs.db", fs::file_size(dir / "prefs.db") / 2);
       return nullptr;
     },
     Access::Normal, Outcome::Fresh, "cannot be read"},
    {"zeroed",
     [](const fs::path& dir) {
       vmtest::writeFile(dir / "prefs.db", std::string(fs::file_size(dir / "prefs.db"), '\0'));
       return nullptr;
     },
     Access::Normal, Outcome::Fresh, "cannot be read (not an SQLite database)"},
    {"random bytes",
     [](const fs::path& dir) {
       vmtest::writeFile(dir / "prefs.db", bytes(fs::file_size(dir / "prefs.db"), 13));
       return nullptr;
     },
     Access::Normal, Outcome::Fresh, "cannot be read (not an SQLite database)"},
    {"stray -wal and -shm",
     [](const fs::path& dir) {
       vmtest::writeFile(dir / "prefs.db-wal", bytes(5000, 1));
       vmtest::writeFile(dir / "prefs.db-shm", bytes(32768, 2));
       return nullptr;
     },
     Access::Normal, Outcome::Intact, ""},
    {"wrong schema",
     [](const fs::path& dir) {
       fs::remove(dir / "prefs.db");
       sql(dir / "prefs.db", "CREATE TABLE scores(player TEXT, points INTEGER);");
       return nullptr;
     },
     Access::Normal, Outcome::Fresh, "not a preference store of this game"},
    {"newer schema version",
     [](const fs::path& dir) {
       sql(dir / "prefs.db", "PRAGMA user_version=2;");
       return nullptr;
     },
     Access::Normal, Outcome::LeftAlone, "written by a newer version of the game"},
    {"read-only file", none, Access::ReadOnlyFile, Outcome::Shown, "can be read but not written"},
    {"read-only folder", none, Access::ReadOnlyFolder, Outcome::Shown,
     "can be read but not written"},
    {"locked by another process", holdLock, Access::Normal, Outcome::Shown,
     "can be read but not written"},
    {"full disk", none, Access::Normal, Outcome::Full, "database or disk is full"},
};

// Runs as a user without rights on the files while it lives, when the test runs as root.
class Unprivileged {
 public:
  explicit Unprivileged(bool wanted) : root_(wanted && geteuid() == 0) {
    if (root_) {
      EXPECT_TRUE(setegid(65534) == 0 && seteuid(65534) == 0);
    }
  }
  ~Unprivileged() {
    if (root_) {
      EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0);
    }
  }

 private:
  bool root_;
};

class DamagedStoreTest : public progresstest::ProgressTest,
                         public ::testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    vmtest::resetGameStatics();
    scenes::registerAll();
  }
  void TearDown() override {
    vmtest::resetGameStatics();
    ProgressTest::TearDown();
  }

  // The store a player has after some play, checkpointed and closed.
  void savedProgress() {
    start();
    CryptograpicEncryption::SetString(keys::kDNameKey, kName);
    CryptograpicEncryption::SetInt(keys::kScorePurpleKey, kScore);
    {
      vm::PlayerPrefs::Batch fillers;  // one commit, not 200 synced ones: the same rows
      for (int i = 0; i < 200; ++i)
        vm::PlayerPrefs::setString("filler" + std::to_string(i), std::string(100, 'f'));
    }
    engine.reset();
    CryptograpicEncryption::resetStatics();
  }

  void startOn(int maxPages) {
    vm::EngineConfig cfg;
    cfg.dataDir = dir.path();
    cfg.prefsMaxPages = maxPages;
    // A held lock is found as surely after a short wait as after the game's two seconds.
    cfg.prefsBusyTimeoutMs = 100;
    engine = std::make_unique<vm::Engine>(cfg);
  }

  // The driver's name as the level's HUD shows it after a few frames.
  std::string levelShowsName() {
    engine->scenes().loadNow("L1");
    for (int i = 0; i < 30; ++i) engine->step(1.0f / 60);
    vm::GameObject* label = engine->world().findAny(scenes::hud::kDriverName);
    auto* text = label ? label->getComponent<vm::Text>() : nullptr;
    return text ? text->text : "(no label)";
  }

  int pageCount() {
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  }
};

TEST_P(DamagedStoreTest, OneMessageTheFileKeptAndTheGamePlays) {
  const Damage& d = GetParam();
  savedProgress();
  const int pages = pageCount();
  std::shared_ptr<void> hold = d.make(dir.path());
  const std::string before = vmtest::readFile(dir / "prefs.db");
  vm::Debug::clear();

  fs::permissions(dir.path(), fs::perms::all);
  if (d.access == Access::ReadOnlyFile) fs::permissions(dir / "prefs.db", fs::perms(0444));
  if (d.access == Access::ReadOnlyFolder) {
    fs::permissions(dir / "prefs.db", fs::perms(0666));
    fs::permissions(dir.path(), fs::perms(0555));
  }
  std::string shown;
  {
    Unprivileged as(d.access != Access::Normal);
    startOn(d.outcome == Outcome::Full ? pages : 0);
    const bool kept =
        d.outcome == Outcome::Intact || d.outcome == Outcome::Shown || d.outcome == Outcome::Full;
    EXPECT_EQ(CryptograpicEncryption::GetString(keys::kDNameKey), kept ? kName : "");
    EXPECT_EQ(CryptograpicEncryption::GetInt(keys::kScorePurpleKey), kept ? kScore : 0);
    // New progress holds for the session (a full store drops a write that does not fit whole).
    CryptograpicEncryption::SetInt(keys::kScorePurpleKey, 700);
    EXPECT_EQ(CryptograpicEncryption::GetInt(keys::kScorePurpleKey), 700);
    if (d.outcome == Outcome::Full) {
      CryptograpicEncryption::SetString(keys::kDNameKey, std::string(200000, 'x'));
      EXPECT_EQ(CryptograpicEncryption::GetString(keys::kDNameKey), kName);
    }
    shown = levelShowsName();
    engine.reset();
  }
  hold.reset();
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(dir / "prefs.db", fs::perms(0644));

  EXPECT_EQ(shown, d.outcome == Outcome::Fresh || d.outcome == Outcome::LeftAlone ? "" : kName);
  std::vector<std::string> said;
  for (const std::string& line : vm::Debug::lines())
    if (line.rfind("Preferences:", 0) == 0) said.push_back(line);
  if (*d.message) {
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    EXPECT_NE(said[0].find(d.message), std::string::npos) << said[0];
  } else {
    EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
  }

  switch (d.outcome) {
    case Outcome::Fresh:
      EXPECT_TRUE(vmtest::readFile(dir / "prefs.db.corrupt-1") == before) << "not kept as found";
      break;
    case Outcome::Shown:
    case Outcome::LeftAlone:
      EXPECT_TRUE(vmtest::readFile(dir / "prefs.db") == before) << "the file was changed";
      break;
    case Outcome::Intact:
    case Outcome::Full:
      break;
  }
  // Started again on a sound disk: what was there before, and what the session could keep.
  CryptograpicEncryption::resetStatics();
  startOn(0);
  if (d.outcome != Outcome::LeftAlone) {
    const bool sessionKept = d.outcome != Outcome::Shown;
    EXPECT_EQ(CryptograpicEncryption::GetInt(keys::kScorePurpleKey), sessionKept ? 700 : kScore);
    EXPECT_EQ(CryptograpicEncryption::GetString(keys::kDNameKey),
              d.outcome == Outcome::Fresh ? "" : kName);
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace_if(
                               n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return n;
                         });

}  // namespace
