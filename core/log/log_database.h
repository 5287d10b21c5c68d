// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tumult {

// The battle log's wrapper over SQLite: a connection, its statements and the transactions of a
// run. Every failure throws LogFailure, which each entry of the log turns into the FileError of
// its kind ("Unable to write to <path>: <reason>", "Unable to read <path>: <reason>").

// A failure of the database, with SQLite's reason.
struct LogFailure {
  std::string reason;
};

// A connection to the database at path, opened with flags (SQLITE_OPEN_*), with its foreign keys
// enforced; it waits while another run writes. Throws LogFailure when it cannot be opened.
class LogDatabase {
 public:
  LogDatabase(const std::string& path, int flags);

  sqlite3* Get() const { return db_.get(); }
  // Runs sql (one statement or several). Throws LogFailure.
  void Execute(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
  }
  // Throws LogFailure with the reason of the connection's last failure.
  [[noreturn]] void Fail() const { throw LogFailure{sqlite3_errmsg(db_.get())}; }

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Close> db_;
};

// A prepared statement of db, its parameters numbered from 1 and its columns from 0. Every
// failure throws LogFailure.
class LogStatement {
 public:
  LogStatement(LogDatabase& db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db.Get(), sql, -1, &statement_, nullptr) != SQLITE_OK) db.Fail();
  }
  ~LogStatement() { sqlite3_finalize(statement_); }
  LogStatement(const LogStatement&) = delete;
  LogStatement& operator=(const LogStatement&) = delete;

  LogStatement& Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  LogStatement& Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  LogStatement& Bind(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value));
    return *this;
  }
  LogStatement& BindNull(int index) {
    Check(sqlite3_bind_null(statement_, index));
    return *this;
  }
  // True while a row is there to read.
  bool Step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) db_.Fail();
    return false;
  }
  // Runs a statement that gives no rows, ready to be bound and run again.
  void Run() {
    Step();
    Reset();
  }
  // Ready to be run again, its parameters kept.
  void Reset() { sqlite3_reset(statement_); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  double Real(int column) const { return sqlite3_column_double(statement_, column); }
  bool Null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  // The column's text as a view valid until the next Step or Reset; empty for a null.
  std::string_view TextView(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr
               ? std::string_view(
                     text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string_view();
  }
  // The column's text; empty for a null.
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr
               ? std::string(text,
                             static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
  }

 private:
  void Check(int status) {
    if (status != SQLITE_OK) db_.Fail();
  }
  LogDatabase& db_;
  sqlite3_stmt* statement_ = nullptr;
};

// A statement prepared when it is first used, so that one a run does not need costs it no
// parsing. db and sql outlive it.
class LazyLogStatement {
 public:
  LazyLogStatement(LogDatabase& db, const char* sql) : db_(db), sql_(sql) {}
  LogStatement& operator*() {
    if (!statement_) statement_.emplace(db_, sql_);
    return *statement_;
  }
  LogStatement* operator->() { return &**this; }

 private:
  LogDatabase& db_;
  const char* sql_;
  std::optional<LogStatement> statement_;
};

// The battle log at path opened to be read, or nothing when no file is there. It is opened
// read-only and never made nor changed; in a folder this process cannot write, a log without its
// write-ahead file is read as it stands. Throws LogFailure when path or a companion of it
// (-wal, -shm, -journal) is a link, a folder or no regular file, or the log cannot be opened.
std::optional<LogDatabase> OpenLogToRead(const std::string& path);

// The battle log at path opened to be written, made when missing: only a regular file, never
// through a link. Throws LogFailure as OpenLogToRead does, or when it cannot be opened or made.
LogDatabase OpenLogToWrite(const std::string& path);

// Keeps db in write-ahead mode without a flush to disk at each commit, and leaves the
// write-ahead file as it is when db closes (CommitAndTrim empties it). Throws LogFailure.
void WriteAhead(LogDatabase& db);

// Commits db's transaction, then empties a write-ahead file grown too long, never waiting: what a
// reader (another run, a player's sqlite3) still needs is copied back and emptied by a later run.
// Throws LogFailure when the commit fails (the transaction rolls back as the connection closes).
void CommitAndTrim(LogDatabase& db);

}  // namespace tumult
