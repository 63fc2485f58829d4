// Kills a process that saves progress at random moments and checks that every saved value comes
// back whole: the store passes SQLite's integrity check, each key reads back through its digest
// as its old or its new value, a level completion's writes are all there or none, and the game
// starts on the store. VELDMARK_KILL_TRIALS sets the number of trials (scripts/soak runs 1,000).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "ProgressFixture.h"
#include "game/progress/PrefKeys.h"
#include "support/Command.h"

extern char** environ;

using game::CryptograpicEncryption;
namespace keys = game::prefkeys;

namespace {

int trialCount() {
  const char* n = std::getenv("VELDMARK_KILL_TRIALS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 50;
}

std::string integrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

// Starts the writer on `dir`, lets it write for `writeFor` after it has opened the store (or
// kills it at once while it starts up), and kills it.
void runAndKill(const std::filesystem::path& dir, unsigned seed, std::chrono::microseconds writeFor,
                bool duringStartUp) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string dirArg = dir.string(), seedArg = std::to_string(seed);
  char* argv[] = {const_cast<char*>(VELDMARK_SAVE_WRITER), dirArg.data(), seedArg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, VELDMARK_SAVE_WRITER, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  ASSERT_EQ(rc, 0);
  if (!duringStartUp) {
    char ready = 0;
    if (read(out[0], &ready, 1) == 1) std::this_thread::sleep_for(writeFor);
  } else {
    std::this_thread::sleep_for(writeFor / 4);
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
}

struct Tally {
  int trials = 0;
  int lost = 0;     // a key present but reading as the default, or going back
  int torn = 0;     // a completion's writes partly there
  int corrupt = 0;  // integrity check failed, or the store was moved aside
  int noStart = 0;  // the game did not start on the store
};

class SaveDurabilityTest : public progresstest::ProgressTest {};

TEST_F(SaveDurabilityTest, AKilledSaveLeavesEveryValueOldOrNew) {
  const int trials = trialCount();
  std::mt19937 rng(20261225);
  std::uniform_int_distribution<int> writeMicros(0, 20000);
  Tally t;
  int lastScore = 0;  // the score seen after the previous trial: the "old" value
  for (int trial = 1; trial <= trials; ++trial) {
    ++t.trials;
    runAndKill(dir.path(), static_cast<unsigned>(trial),
               std::chrono::microseconds(writeMicros(rng)), trial % 5 == 0);
    if (integrityOf(dir / "prefs.db") != "ok") ++t.corrupt;

    vm::Debug::clear();
    start();
    for (const std::string& line : vm::Debug::lines())
      if (line.rfind("Preferences:", 0) == 0) ++t.corrupt;
    if (!CryptograpicEncryption::HasKey(keys::kScorePurpleKey)) {
      // Nothing completed yet: only the first name may be there.
      if (lastScore != 0) ++t.lost;
      if (CryptograpicEncryption::HasKey(keys::kDNameKey) &&
          CryptograpicEncryption::GetString(keys::kDNameKey) != "Driver 1")
        ++t.lost;
    } else {
      const int score = CryptograpicEncryption::GetInt(keys::kScorePurpleKey);
      const int free = CryptograpicEncryption::GetInt(keys::kScorePurpleKeyFM);
      const std::string name = CryptograpicEncryption::GetString(keys::kDNameKey);
      if (score < 1 || score < lastScore || free < 1) ++t.lost;
      if (name != "Driver " + std::to_string(score) &&
          name != "Driver " + std::to_string(score + 1))
        ++t.lost;
      if (free != score || CryptograpicEncryption::GetString(keys::kGotoL2) != "L1Completed")
        ++t.torn;
      lastScore = std::max(lastScore, score);
    }
    engine.reset();

    // The game itself, now and then: it opens the store without complaint.
    if (trial % 10 == 0 || trial == trials) {
      auto run = vmtest::runCommand(std::string(VELDMARK_BINARY) + " sim --level 1 --seconds 0.1" +
                                    " --data-dir '" + dir.path().string() + "' --json 2>&1");
      if (run.code != 0 || run.out.find("Preferences:") != std::string::npos) ++t.noStart;
    }
  }
  std::printf(
      "kill trials: %d, values lost: %d, completions torn: %d, stores damaged: %d, "
      "failed starts: %d, last score %d\n",
      t.trials, t.lost, t.torn, t.corrupt, t.noStart, lastScore);
  EXPECT_EQ(t.lost, 0);
  EXPECT_EQ(t.torn, 0);
  EXPECT_EQ(t.corrupt, 0);
  EXPECT_EQ(t.noStart, 0);
  EXPECT_GE(lastScore, trials / 10) << "the writer hardly wrote: the kills came too early";
}

}  // namespace
