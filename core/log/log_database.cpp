#include "core/log/log_database.h"

namespace tumult {

namespace {

// How long a run waits for another run that is writing the log.
constexpr int kBusyTimeoutMs = 30000;

// A commit appends to the write-ahead log (the log's "-wal" companion) and waits for no flush to
// disk; a kill still leaves the log as before the run or as after it, and a power cut may lose the
// last runs' records but never damages the database. The pages go back into the database, with
// the flushes, only once the write-ahead log holds more than kCheckpointPages (256 KiB; a run of a
// report the log knows adds two or three pages), not at the end of every run; then it is emptied.
// The first connection of each run reads the whole write-ahead log again to rebuild its index,
// some 3.5 us a page: over 301 runs of a small report, checkpoints included, 64 pages cost a run
// 0.4 ms less than 256 pages did, and 32 pages 0.1-0.2 ms more than 64 (more checkpoints).
constexpr int kCheckpointPages = 64;

}  // namespace

LogDatabase::LogDatabase(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  db_.reset(db);
  if (status != SQLITE_OK) {
    throw LogFailure{db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(status)};
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  Execute("PRAGMA foreign_keys = ON");
}

void WriteAhead(LogDatabase& db) {
  db.Execute("PRAGMA journal_mode = WAL");
  db.Execute("PRAGMA synchronous = NORMAL");
  sqlite3_db_config(db.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void CommitAndTrim(LogDatabase& db) {
  int frames = 0;
  sqlite3_wal_hook(
      db.Get(),
      [](void* count, sqlite3*, const char*, int pages) {
        *static_cast<int*>(count) = pages;
        return SQLITE_OK;
      },
      &frames);
  db.Execute("COMMIT");
  if (frames > kCheckpointPages) {
    sqlite3_wal_checkpoint_v2(db.Get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
}

}  // namespace tumult
