#include "history/sqlite_db.hpp"
#include "common/user_text.hpp"

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <utility>

namespace tavrisk {

SqliteDb::SqliteDb(const std::filesystem::path& file, bool readOnly) : file_(file) {
  // A reader opens the file as it is (never made, never changed by it); the WAL index it
  // shares with the writer needs it opened for writing.
  const int flags = readOnly ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw HistoryError(
        FillText(UserText("The run history %1 could not be opened: %2"), {file.string(), reason}));
  }
  sqlite3_extended_result_codes(db_, 1);
  // The last connection to close leaves the log for the next one to fold in: a run's end
  // does not wait on the disk for it (the log is folded in, and the disk flushed, once it
  // has grown past SQLite's bound, during some later write).
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  try {
    // WAL: readers never wait for the writer, and a process killed mid-write leaves the last
    // committed state. NORMAL syncs at checkpoints: a commit survives the process, and the
    // machine losing power costs at most the last rows.
    if (!readOnly) {
      // Turning a new file to WAL needs it to itself: two programs making the history at
      // once, the second waits for the first (SQLite does not wait on this one by itself).
      const auto giveUp =
          std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
      int code = SQLITE_OK;
      while ((code = sqlite3_exec(db_, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr) &
                     0xff) == SQLITE_BUSY &&
             std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (code != SQLITE_OK)
        throw HistoryError(FillText(UserText("The run history %1 could not be opened: %2"),
                                    {file.string(), sqlite3_errmsg(db_)}));
      Execute("PRAGMA synchronous=NORMAL;");
    }
    Execute("PRAGMA foreign_keys=ON;");
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteDb::~SqliteDb() {
  sqlite3_close(db_);
}

void SqliteDb::Check(int code, std::string_view what) const {
  const int primary = code & 0xff;
  if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) return;
  throw HistoryError("The run history " + file_.string() + " could not be " + std::string(what) +
                     ": " + sqlite3_errmsg(db_));
}

void SqliteDb::Execute(std::string_view sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
  const std::string reason = message ? message : "";
  sqlite3_free(message);
  if (code != SQLITE_OK)
    throw HistoryError(FillText(UserText("The run history %1 could not be written: %2"),
                                {file_.string(), reason.empty() ? sqlite3_errstr(code) : reason}));
}

SqliteStatement SqliteDb::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
        "read");
  return {*this, statement};
}

std::int64_t SqliteDb::LastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

int SqliteDb::UserVersion() {
  SqliteStatement statement = Prepare("PRAGMA user_version");
  return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  db_.Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT),
            "written");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  db_.Check(sqlite3_bind_int64(statement_, index, value), "written");
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  db_.Check(sqlite3_bind_null(statement_, index), "written");
  return *this;
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_);
  db_.Check(code, "read");
  return code == SQLITE_ROW;
}

void SqliteStatement::Run() {
  const int code = sqlite3_step(statement_);
  sqlite3_reset(statement_);
  db_.Check(code, "written");
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

std::int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

bool SqliteStatement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteTransaction::SqliteTransaction(SqliteDb& db, bool write) : db_(db) {
  db_.Execute(write ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
  if (done_) return;
  try {
    db_.Execute("ROLLBACK");
  } catch (...) {
  }
}

void SqliteTransaction::Commit() {
  db_.Execute("COMMIT");
  done_ = true;
}

}  // namespace tavrisk
