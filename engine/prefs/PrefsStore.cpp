#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/platform/Log.h"

namespace vm {

namespace {

// "VMPR" in the database header marks a store written by this game.
constexpr int kApplicationId = 0x564D5052;
constexpr int kSchemaVersion = 1;

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID";

bool isCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A key as SQL text: an empty view may have no data pointer, which would bind NULL.
void bindText(sqlite3_stmt* st, int index, std::string_view text) {
  sqlite3_bind_text(st, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

// Runs a statement that returns at most one interesting row and hands back its first column.
int queryOne(sqlite3* db, const char* sql, std::string& firstColumn) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      firstColumn = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      firstColumn.clear();
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return rc;
}

// Missing and empty files are new stores; anything else must carry SQLite's header.
bool looksLikeSqlite(const std::string& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return true;  // absent, empty, or not a plain file: SQLite will tell
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminator
  char head[sizeof kMagic] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // unreadable is not corrupt: SQLite will say why it cannot open it
  return size >= 100 && in.read(head, sizeof head) && std::memcmp(head, kMagic, sizeof head) == 0;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file, int maxPages, int busyTimeoutMs)
    : path_(std::move(file)), maxPages_(maxPages), busyTimeoutMs_(busyTimeoutMs) {}

PrefsStore::~PrefsStore() {
  closeDb();
}

void PrefsStore::closeDb() {
  for (sqlite3_stmt** st : {&upsert_, &select_, &remove_, &removeAll_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  // An open transaction ends with the connection, uncommitted.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  txOpen_ = false;
}

bool PrefsStore::persistent() {
  return ensureOpen() && !inMemory_;
}

bool PrefsStore::ensureOpen() {
  if (opened_) return db_ != nullptr;
  opened_ = true;
  std::string reason;
  switch (openFile(path_.string(), reason)) {
    case OpenResult::Ok:
      break;
    case OpenResult::Corrupt:
      recover(reason);
      break;
    case OpenResult::Unavailable:
      if (copyReadOnly()) {
        Debug::log("Preferences: " + path_.string() + " can be read but not written (" + reason +
                   "); what it holds is shown, but progress will not be kept this session.");
      } else {
        Debug::log("Preferences: cannot open " + path_.string() + " (" + reason +
                   "); it is left as it is and settings will not be kept this session.");
        openMemory();
      }
      break;
  }
  return db_ != nullptr;
}

namespace {

// The file as an SQLite URI that reads it as it lies, without locks or its log.
std::string immutableUri(const std::string& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

// Whether `db` holds a sound preference store of this game, of our version.
bool readableStore(sqlite3* db) {
  std::string value;
  if (queryOne(db, "PRAGMA integrity_check(1)", value) != SQLITE_OK || value != "ok") return false;
  if (queryOne(db, "PRAGMA application_id", value) != SQLITE_OK ||
      value != std::to_string(kApplicationId))
    return false;
  return queryOne(db, "PRAGMA user_version", value) == SQLITE_OK &&
         value == std::to_string(kSchemaVersion);
}

}  // namespace

bool PrefsStore::copyReadOnly() {
  const std::string file = path_.string();
  // First as SQLite reads any file it may not write; then, when even that is refused (its log
  // cannot be opened, another process holds it), the file as it lies.
  struct {
    std::string name;
    int flags;
  } const ways[] = {
      {file, SQLITE_OPEN_READONLY},
      {immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
  };
  for (const auto& way : ways) {
    sqlite3* source = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(way.name.c_str(), &source, way.flags, nullptr) == SQLITE_OK &&
        readableStore(source)) {
      closeDb();
      if (sqlite3_open(":memory:", &db_) == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(db_, "main", source, "main");
        copied = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(b) == SQLITE_OK && copied;
      }
      std::string ignored;
      copied = copied && prepareStatements(ignored) == OpenResult::Ok;
      if (!copied) closeDb();
    }
    sqlite3_close_v2(source);
    if (copied) {
      inMemory_ = true;
      return true;
    }
  }
  return false;
}

PrefsStore::OpenResult PrefsStore::openFile(const std::string& where, std::string& reason) {
  closeDb();
  // A file that is not SQLite at all is recognised before SQLite opens it: it must not act on
  // a -wal or -shm lying beside such a file, which then move aside with it.
  if (!looksLikeSqlite(where)) {
    reason = "not an SQLite database";
    return OpenResult::Corrupt;
  }
  int rc =
      sqlite3_open_v2(where.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, std::string why) {
    reason = std::move(why);
    closeDb();
    return isCorruption(code) ? OpenResult::Corrupt : OpenResult::Unavailable;
  };
  if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  // SQLite opens a file it may not write read-only without a word; such a store is shown from
  // a copy instead.
  if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  if (maxPages_ > 0) {
    const std::string limit = "PRAGMA max_page_count=" + std::to_string(maxPages_);
    sqlite3_exec(db_, limit.c_str(), nullptr, nullptr, nullptr);
  }

  // Everything is checked before anything is written, so that a store moved aside is kept
  // exactly as it was found.
  std::string value;
  rc = queryOne(db_, "PRAGMA integrity_check(1)", value);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  if (value != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + value);

  rc = queryOne(db_, "SELECT count(*) FROM sqlite_master", value);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  const bool fresh = value == "0";
  if (!fresh) {
    rc = queryOne(db_, "PRAGMA application_id", value);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    if (value != std::to_string(kApplicationId))
      return fail(SQLITE_NOTADB, "not a preference store of this game");
    rc = queryOne(db_, "PRAGMA user_version", value);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    if (std::atoi(value.c_str()) > kSchemaVersion)  // left for the game that wrote it
      return fail(SQLITE_CANTOPEN,
                  "written by a newer version of the game, store version " + value);
    if (value != std::to_string(kSchemaVersion))
      return fail(SQLITE_NOTADB, "unknown store version " + value);
    if (OpenResult r = prepareStatements(reason); r != OpenResult::Ok) {
      closeDb();
      return r;
    }
  }

  if (!fresh) {
    // Can it be written? A read-only folder or another process's lock shows only here.
    rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }

  rc = queryOne(db_, "PRAGMA journal_mode=WAL", value);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  if (value != "wal") return fail(SQLITE_CANTOPEN, "the write-ahead log is not available");
  rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  if (!fresh) return OpenResult::Ok;

  // A new file: our table, marked as ours, in one transaction.
  std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreate +
                    "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                    "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
  rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return fail(rc, why);
  }
  OpenResult r = prepareStatements(reason);
  if (r != OpenResult::Ok) closeDb();
  return r;
}

PrefsStore::OpenResult PrefsStore::prepareStatements(std::string& reason) {
  struct {
    sqlite3_stmt** st;
    const char* sql;
  } const statements[] = {
      {&upsert_,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
       " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&select_, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr);
    if (rc != SQLITE_OK) {
      // Our own statements fail to compile only against a table of another shape.
      reason = std::string("unexpected table layout: ") + sqlite3_errmsg(db_);
      return (rc & 0xff) == SQLITE_ERROR || isCorruption(rc) ? OpenResult::Corrupt
                                                             : OpenResult::Unavailable;
    }
  }
  return OpenResult::Ok;
}

void PrefsStore::openMemory() {
  closeDb();
  inMemory_ = true;
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
      sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
    closeDb();
    return;
  }
  std::string ignored;
  if (prepareStatements(ignored) != OpenResult::Ok) closeDb();
}

void PrefsStore::recover(const std::string& reason) {
  closeDb();
  const std::string from = path_.string();
  std::string to;
  std::error_code ec;
  for (int n = 1;; ++n) {
    to = from + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(to, ec) && !std::filesystem::exists(to + "-wal", ec) &&
        !std::filesystem::exists(to + "-shm", ec))
      break;
  }
  std::filesystem::rename(from, to, ec);
  if (ec) {
    Debug::log("Preferences: " + from + " cannot be read (" + reason +
               ") and cannot be moved aside to " + to + " (" + ec.message() +
               "); settings will not be kept this session.");
    openMemory();
    return;
  }
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    std::error_code sideEc;
    if (std::filesystem::exists(from + side, sideEc))
      std::filesystem::rename(from + side, to + side, sideEc);
  }
  Debug::log("Preferences: " + from + " cannot be read (" + reason + "); moved it aside to " + to +
             " and started with fresh settings.");
  std::string again;
  if (openFile(from, again) != OpenResult::Ok) {
    Debug::log("Preferences: cannot create a fresh store at " + from + " (" + again +
               "); settings will not be kept this session.");
    openMemory();
  }
}

bool PrefsStore::failed(int rc, const char* what) {
  // A batch is all or nothing: after any failure in it none of its writes are kept.
  if (depth_ > 0) batchFailed_ = true;
  if (isCorruption(rc) && !inMemory_) {
    recover(std::string(sqlite3_errstr(rc)) + " while " + what);
    return db_ != nullptr;
  }
  if (!reportedFailure_) {
    reportedFailure_ = true;
    Debug::log(std::string("Preferences: failed ") + what + " in " + path_.string() + " (" +
               (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + ").");
  }
  return false;
}

void PrefsStore::write(std::string_view key, const Value& value) {
  for (int attempt = 0; attempt < 2 && ensureOpen() && joinBatch(); ++attempt) {
    bindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.type));
    switch (value.type) {
      case Entry::Int:
        sqlite3_bind_int64(upsert_, 3, value.i);
        break;
      case Entry::Float:
        sqlite3_bind_double(upsert_, 3, value.f);
        break;
      case Entry::String:
        bindText(upsert_, 3, value.s);
        break;
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE || !failed(rc, "saving a setting")) return;
  }
}

sqlite3_stmt* PrefsStore::lookup(std::string_view key, Entry type) {
  for (int attempt = 0; attempt < 2 && ensureOpen(); ++attempt) {
    bindText(select_, 1, key);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW && sqlite3_column_int(select_, 0) == static_cast<int>(type))
      return select_;
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE || !failed(rc, "reading a setting")) return nullptr;
  }
  return nullptr;
}

void PrefsStore::setInt(std::string_view key, int value) {
  write(key, {Entry::Int, value, 0, {}});
}

void PrefsStore::setFloat(std::string_view key, float value) {
  write(key, {Entry::Float, 0, value, {}});
}

void PrefsStore::setString(std::string_view key, std::string_view value) {
  write(key, {Entry::String, 0, 0, value});
}

namespace {
// Leaves the lookup statement ready for its next use.
struct ResetAfter {
  sqlite3_stmt* st;
  ~ResetAfter() {
    if (st) {
      sqlite3_reset(st);
      sqlite3_clear_bindings(st);
    }
  }
};
}  // namespace

int PrefsStore::getInt(std::string_view key, int def) {
  ResetAfter row{lookup(key, Entry::Int)};
  if (!row.st || sqlite3_column_type(row.st, 1) != SQLITE_INTEGER) return def;
  sqlite3_int64 v = sqlite3_column_int64(row.st, 1);
  return v < INT_MIN || v > INT_MAX ? def : static_cast<int>(v);
}

float PrefsStore::getFloat(std::string_view key, float def) {
  ResetAfter row{lookup(key, Entry::Float)};
  if (!row.st || sqlite3_column_type(row.st, 1) != SQLITE_FLOAT) return def;
  return static_cast<float>(sqlite3_column_double(row.st, 1));
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) {
  ResetAfter row{lookup(key, Entry::String)};
  if (!row.st || sqlite3_column_type(row.st, 1) != SQLITE_TEXT) return std::string(def);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.st, 1));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.st, 1)));
}

bool PrefsStore::hasKey(std::string_view key) {
  for (int attempt = 0; attempt < 2 && ensureOpen(); ++attempt) {
    bindText(select_, 1, key);
    int rc = sqlite3_step(select_);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE || !failed(rc, "reading a setting")) return false;
  }
  return false;
}

void PrefsStore::deleteKey(std::string_view key) {
  for (int attempt = 0; attempt < 2 && ensureOpen() && joinBatch(); ++attempt) {
    bindText(remove_, 1, key);
    int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    if (rc == SQLITE_DONE || !failed(rc, "deleting a setting")) return;
  }
}

void PrefsStore::deleteAll() {
  for (int attempt = 0; attempt < 2 && ensureOpen() && joinBatch(); ++attempt) {
    int rc = sqlite3_step(removeAll_);
    sqlite3_reset(removeAll_);
    if (rc == SQLITE_DONE || !failed(rc, "deleting the settings")) return;
  }
}

bool PrefsStore::joinBatch() {
  if (depth_ == 0) return true;
  // After a failure the batch writes nothing more: SQLite may already have rolled its
  // transaction back, and what follows would be saved on its own, torn from the rest.
  if (batchFailed_) return false;
  if (txOpen_) return true;
  // IMMEDIATE takes the write lock now, so that no other writer comes between our writes.
  const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    txOpen_ = true;
    return true;
  }
  failed(rc, "starting to save settings");
  return false;
}

void PrefsStore::endTransaction(bool keep) {
  if (!txOpen_) return;
  txOpen_ = false;
  // SQLite may already have rolled back after a failed write (a full disk, for one).
  if (!db_ || sqlite3_get_autocommit(db_)) return;
  if (keep) {
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    failed(rc, "saving settings");
  }
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void PrefsStore::begin() {
  if (depth_++ == 0) batchFailed_ = false;
}

void PrefsStore::commit() {
  if (depth_ == 0) return;
  if (--depth_ == 0) endTransaction(!batchFailed_);
}

void PrefsStore::rollback() {
  if (depth_ == 0) return;
  batchFailed_ = true;
  if (--depth_ == 0) endTransaction(false);
}

void PrefsStore::save() {
  if (!db_ || inMemory_) return;
  // Busy means another connection is reading; the log stays valid and is folded in later.
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) failed(rc, "writing the settings out");
}

}  // namespace vm
