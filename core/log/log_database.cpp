// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/messages.h"
#include "lib/fill_in.h"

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

// The battle log's companions, which SQLite keeps beside it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// True when a file is at path; throws LogFailure, calling it name, when what is there is no
// regular file (a link is never followed: the log is a file of the program folder, not of where
// a link points).
bool RegularFileThere(const std::string& path, const std::string& name) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return false;
    throw LogFailure{name + ": " + std::strerror(errno)};
  }
  if (S_ISLNK(status.st_mode)) {
    throw LogFailure{FillIn(
        Tr("{1} is a symbolic link: the log is kept only in the program folder itself"), {name})};
  }
  if (S_ISDIR(status.st_mode)) throw LogFailure{FillIn(Tr("{1} is a folder"), {name})};
  if (!S_ISREG(status.st_mode)) throw LogFailure{FillIn(Tr("{1} is not a regular file"), {name})};
  return true;
}

// True when the log at path is there, it and its companions regular files. Throws LogFailure.
bool LogFilesThere(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  for (const char* suffix : kCompanionSuffixes) RegularFileThere(path + suffix, name + suffix);
  return RegularFileThere(path, Tr("the log"));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// path with its folder's links resolved: SQLite's no-follow open refuses a link anywhere in the
// path, and a program folder reached through a link (a home on another disk) is the user's own.
std::string ResolvedPath(const std::string& path) {
  char folder[PATH_MAX];
  if (realpath(FolderOf(path).c_str(), folder) == nullptr) throw LogFailure{std::strerror(errno)};
  const std::size_t slash = path.rfind('/');
  const std::string folder_path = folder;
  return (folder_path == "/" ? "" : folder_path) + "/" +
         (slash == std::string::npos ? path : path.substr(slash + 1));
}

// path as the file: URI of SQLite, every byte but the unreserved ones written as %XX.
std::string FileUri(const std::string& path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
        (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  return uri;
}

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

std::optional<LogDatabase> OpenLogToRead(const std::string& path) {
  if (!LogFilesThere(path)) return std::nullopt;
  const std::string resolved = ResolvedPath(path);
  // SQLite's read-only open of a write-ahead log needs its -shm file, which it makes when it can;
  // where no one can make it, a log without a -wal file is whole as it stands, and read so.
  const bool as_it_stands = access((resolved + "-wal").c_str(), F_OK) != 0 &&
                            access((resolved + "-shm").c_str(), F_OK) != 0 &&
                            access(FolderOf(resolved).c_str(), W_OK) != 0;
  return LogDatabase(FileUri(resolved) + (as_it_stands ? "?immutable=1" : "?mode=ro"),
                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW);
}

LogDatabase OpenLogToWrite(const std::string& path) {
  LogFilesThere(path);
  return LogDatabase(ResolvedPath(path),
                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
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
  if (frames <= kCheckpointPages) return;
  // A passive checkpoint never waits: it copies back the pages no reader still needs. Only when
  // it copied them all is the file emptied, and then only if no reader holds it now: with no
  // busy handler the truncating checkpoint gives up at once instead of waiting out the timeout.
  int logged = 0;
  int copied = 0;
  if (sqlite3_wal_checkpoint_v2(db.Get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) !=
          SQLITE_OK ||
      copied < logged) {
    return;
  }
  sqlite3_busy_handler(db.Get(), nullptr, nullptr);
  sqlite3_wal_checkpoint_v2(db.Get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db.Get(), kBusyTimeoutMs);
}

}  // namespace tumult
