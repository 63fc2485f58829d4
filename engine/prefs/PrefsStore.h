#pragma once
// The preference store: typed int, float and string entries by key, kept in an SQLite file.
// The file is opened on first use. Every write is committed at once (WAL, synchronous FULL), so
// a crash loses nothing written before it; save() folds the log back into the file.
// Writes between begin() and the matching commit() form one transaction: after a crash the
// file holds all of them or none. Batches nest; the outermost one commits.
// A store that cannot be read as ours is moved aside (<file>.corrupt-<n>, with its -wal and
// -shm) with one log line naming both paths, and the game goes on with a fresh store. A store
// that can be read but not written (a read-only file or folder, another process holding it) is
// copied into a session store in memory: the game shows what it holds, and says once that
// progress will not be kept. One that cannot be read at all, or that a newer version of the
// game wrote, is left alone and the session runs on an empty store in memory.
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vm {

class PrefsStore {
 public:
  // How long opening waits for another program's hold on the file before it gives up.
  static constexpr int kBusyTimeoutMs = 2000;

  // `maxPages` > 0 caps the file's size in pages (SQLite's page limit): a store that is full.
  explicit PrefsStore(std::filesystem::path file, int maxPages = 0,
                      int busyTimeoutMs = kBusyTimeoutMs);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // A missing entry, or one of another type, reads as `def`.
  int getInt(std::string_view key, int def = 0);
  float getFloat(std::string_view key, float def = 0.0f);
  std::string getString(std::string_view key, std::string_view def = {});

  bool hasKey(std::string_view key);
  void deleteKey(std::string_view key);
  void deleteAll();

  // A checkpoint: the write-ahead log is copied into the store file and emptied. Writes of a
  // batch still open are not part of it.
  void save();

  // Opens a batch (or joins the one open). Nothing is written until the first write in it.
  void begin();
  // Closes a batch; the outermost one commits its writes in one transaction.
  void commit();
  // Closes a batch; the outermost one drops its writes (any inner batch's too).
  void rollback();
  bool inBatch() const { return depth_ > 0; }

  const std::filesystem::path& path() const { return path_; }
  // Opened on the file (not fallen back to memory). Opens the store if it is not yet.
  bool persistent();

 private:
  enum class Entry : int { Int = 0, Float = 1, String = 2 };
  enum class OpenResult { Ok, Corrupt, Unavailable };

  bool ensureOpen();
  OpenResult openFile(const std::string& where, std::string& reason);
  OpenResult prepareStatements(std::string& reason);
  void openMemory();
  // Opens the file read-only and copies a sound store of ours into memory; false if it cannot.
  bool copyReadOnly();
  void closeDb();
  // Moves the unreadable store aside and opens a fresh one; logs the outcome.
  void recover(const std::string& reason);
  // After a failed statement: recovers from corruption, reports other failures once.
  // Returns whether the statement should be tried again.
  bool failed(int rc, const char* what);

  struct Value {
    Entry type;
    long long i = 0;
    double f = 0;
    std::string_view s;
  };
  void write(std::string_view key, const Value& value);
  // Before a write: opens the transaction of the batch in force, if any. False when the
  // store cannot take writes.
  bool joinBatch();
  // Ends the open transaction with COMMIT or ROLLBACK.
  void endTransaction(bool keep);
  // Steps the lookup of `key`; returns the statement on its row when the entry exists with
  // `type`, else nullptr. The caller resets it.
  sqlite3_stmt* lookup(std::string_view key, Entry type);

  std::filesystem::path path_;
  int maxPages_ = 0;
  int busyTimeoutMs_ = kBusyTimeoutMs;
  sqlite3* db_ = nullptr;
  bool opened_ = false;
  bool inMemory_ = false;
  bool reportedFailure_ = false;
  int depth_ = 0;             // batches open
  bool txOpen_ = false;       // a transaction of the open batch is under way on db_
  bool batchFailed_ = false;  // a write of the open batch failed; it will not commit
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
};

}  // namespace vm
