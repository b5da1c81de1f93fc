#pragma once
// A small hold on one SQLite database file: opened in WAL mode with a busy time-out, so the
// desktop and the command line can read and write one data home's history at once, and
// statements whose values are bound, never spliced into the text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrisk {

// A database that could not be opened, read or written: what() names the file and SQLite's
// reason.
class HistoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteStatement;

class SqliteDb {
 public:
  // How long a statement waits for another connection's write before it gives up.
  static constexpr int kBusyTimeoutMs = 5000;

  // readOnly: the file must exist and this connection changes nothing in it (a reader takes
  // no lock of the home).
  SqliteDb(const std::filesystem::path& file, bool readOnly);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Runs statements that take no values and return no rows.
  void Execute(std::string_view sql);
  [[nodiscard]] SqliteStatement Prepare(std::string_view sql);
  [[nodiscard]] std::int64_t LastInsertId() const;
  [[nodiscard]] int UserVersion();
  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  // Throws HistoryError for a result code that is not OK, ROW or DONE.
  void Check(int code, std::string_view what) const;

 private:
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

// One prepared statement; Bind numbers its values from 1.
class SqliteStatement {
 public:
  SqliteStatement(SqliteDb& db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept
      : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& BindNull(int index);
  // True while a row is there to read.
  [[nodiscard]] bool Step();
  // Steps a statement that returns no row, and makes it ready to run again.
  void Run();
  void Reset();
  [[nodiscard]] std::string Text(int column) const;
  [[nodiscard]] std::int64_t Int(int column) const;
  [[nodiscard]] bool IsNull(int column) const;

 private:
  SqliteDb& db_;
  sqlite3_stmt* statement_;
};

// A transaction that is rolled back unless committed.
class SqliteTransaction {
 public:
  // write: BEGIN IMMEDIATE (the one writer from here); else a read of one state of the file.
  explicit SqliteTransaction(SqliteDb& db, bool write = true);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void Commit();

 private:
  SqliteDb& db_;
  bool done_ = false;
};

}  // namespace tavrisk
