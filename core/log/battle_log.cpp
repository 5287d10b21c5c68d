#include "core/log/battle_log.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "core/log/fire_source_json.h"
#include "core/log/sha256.h"
#include "core/program_folder.h"
#include "lib/case_fold.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"

namespace tumult {

namespace {

// How long a run waits for another run that is writing the log.
constexpr int kBusyTimeoutMs = 30000;

// The first schema, then each later version's change of it, in order: a new log is made by the
// same steps as an older log is brought up to date.
constexpr char kSchema[] = R"sql(
CREATE TABLE reports (
  id        INTEGER PRIMARY KEY,
  game      TEXT NOT NULL,
  turn      INTEGER NOT NULL,
  owner     TEXT NOT NULL,
  file_name TEXT NOT NULL,
  sha256    TEXT NOT NULL UNIQUE,
  read_at   TEXT NOT NULL
);
CREATE INDEX reports_by_turn ON reports (game, turn);
CREATE TABLE fire_events (
  id        INTEGER PRIMARY KEY,
  report_id INTEGER NOT NULL REFERENCES reports (id) ON DELETE CASCADE,
  shooter   TEXT NOT NULL,
  target    TEXT NOT NULL,
  kind      TEXT NOT NULL CHECK (kind IN ('battle', 'bombing')),
  counted   INTEGER NOT NULL CHECK (counted IN (0, 1)),
  lines     INTEGER NOT NULL
);
CREATE INDEX fire_events_by_report ON fire_events (report_id);
CREATE TABLE evidence_lines (
  event_id  INTEGER NOT NULL REFERENCES fire_events (id) ON DELETE CASCADE,
  line      INTEGER NOT NULL,
  text      TEXT NOT NULL,
  PRIMARY KEY (event_id, line)
);
)sql";
// Version 2: each report file's identity as last read and the digest of its bytes then, so that
// a file read again unchanged is known without being hashed anew. One row a file (a copy of a
// report is a file of its own); a file read again after a change replaces its row.
constexpr char kReportFiles[] = R"sql(
CREATE TABLE report_files (
  device      INTEGER NOT NULL,
  inode       INTEGER NOT NULL,
  size        INTEGER NOT NULL,
  modified_ns INTEGER NOT NULL,
  changed_ns  INTEGER NOT NULL,
  sha256      TEXT NOT NULL,
  PRIMARY KEY (device, inode)
) WITHOUT ROWID;
)sql";
// Version 3: the digest of each report's fire as recorded (FireDigest), so that a report read
// again that says the same is known as such without its events and lines being read back. A
// record made before has none, and is made anew when its report is read again.
constexpr char kFireDigests[] = "ALTER TABLE reports ADD COLUMN fire_sha256 TEXT;";
constexpr const char* kSchemaChanges[] = {kReportFiles, kFireDigests};
static_assert(std::size(kSchemaChanges) == kBattleLogVersion - 1);

// A failure of the database, with SQLite's reason; turned into the FileError of the caller's
// kind at the top.
struct LogFailure {
  std::string reason;
};

struct DatabaseClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

class Database {
 public:
  Database(const std::string& path, int flags) {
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

  sqlite3* Get() const { return db_.get(); }
  void Execute(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
  }
  [[noreturn]] void Fail() const { throw LogFailure{sqlite3_errmsg(db_.get())}; }

 private:
  std::unique_ptr<sqlite3, DatabaseClose> db_;
};

class Statement {
 public:
  Statement(Database& db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db.Get(), sql, -1, &statement_, nullptr) != SQLITE_OK) db.Fail();
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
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
  void Reset() { sqlite3_reset(statement_); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  bool Null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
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
  Database& db_;
  sqlite3_stmt* statement_ = nullptr;
};

// A commit appends to the write-ahead log (the log's "-wal" companion) and waits for no flush to
// disk; a kill still leaves the log as before the run or as after it, and a power cut may lose the
// last runs' records but never damages the database. The pages go back into the database, with
// the flushes, only once the write-ahead log holds more than kCheckpointPages (256 KiB; a run of a
// report the log knows adds two or three pages), not at the end of every run; then it is emptied.
// The first connection of each run reads the whole write-ahead log again to rebuild its index,
// some 3.5 us a page: over 301 runs of a small report, checkpoints included, 64 pages cost a run
// 0.4 ms less than 256 pages did, and 32 pages 0.1-0.2 ms more than 64 (more checkpoints).
constexpr int kCheckpointPages = 64;

void WriteAhead(Database& db) {
  db.Execute("PRAGMA journal_mode = WAL");
  db.Execute("PRAGMA synchronous = NORMAL");
  sqlite3_db_config(db.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Commits, then empties a write-ahead log grown too long. A checkpoint that cannot be made now
// (another run reads) is made by a later run.
void CommitAndTrim(Database& db) {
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

int UserVersion(Database& db) {
  Statement version(db, "PRAGMA user_version");
  return version.Step() ? static_cast<int>(version.Integer(0)) : 0;
}

// Creates the tables in a new log and brings an older one up to date, in the caller's
// transaction; refuses a log of a later schema.
void PrepareSchema(Database& db) {
  const int version = UserVersion(db);
  if (version == kBattleLogVersion) return;
  if (version > kBattleLogVersion || version < 0) {
    throw LogFailure{"the battle log is of schema version " + std::to_string(version) +
                     ", this program knows " + std::to_string(kBattleLogVersion)};
  }
  if (version == 0) db.Execute(kSchema);
  for (int change = std::max(version, 1); change < kBattleLogVersion; ++change) {
    db.Execute(kSchemaChanges[change - 1]);
  }
  db.Execute(("PRAGMA user_version = " + std::to_string(kBattleLogVersion)).c_str());
}

std::string FileNameUtf8(const std::string& name) {
  return LooksLikeUtf8(name) || Utf8ToCp1251(name) == name ? name : Cp1251ToUtf8(name);
}

// True when a and b name one race: the report lookup's comparison, letter case aside (the
// lookup takes a's name up to its first "=").
bool SameName(std::string_view a, std::string_view b) {
  return SameFolded(a.substr(0, a.find('=')), b);
}

// Binds device, inode, size and the two times as parameters first to first + 4.
Statement& BindFile(Statement& statement, int first, const FileIdentity& file) {
  return statement.Bind(first, file.device)
      .Bind(first + 1, file.inode)
      .Bind(first + 2, file.size)
      .Bind(first + 3, file.modified_ns)
      .Bind(first + 4, file.changed_ns);
}

// The SHA-256 of a report's fire as handed in: every field of every event and of its evidence
// lines, in order, each text after its length.
std::string FireDigest(const std::vector<LoggedFire>& fires) {
  std::string fields;
  const auto add_number = [&](std::int64_t number) {
    fields += std::to_string(number);
    fields += ';';
  };
  const auto add_text = [&](std::string_view text) {
    add_number(static_cast<std::int64_t>(text.size()));
    fields += text;
  };
  for (const LoggedFire& fire : fires) {
    add_text(fire.shooter);
    add_text(fire.target);
    add_text(FireKindName(fire.kind));
    add_number(fire.counted);
    add_number(fire.lines);
    add_number(static_cast<std::int64_t>(fire.evidence.size()));
    for (const EvidenceLine& evidence : fire.evidence) {
      add_number(evidence.line);
      add_text(evidence.text);
    }
  }
  return Sha256Hex(fields);
}

// A statement prepared when it is first used. A report read again needs only three of Record's
// seven, and sparing the other four their parsing takes some 0.12 ms off a short run.
class LazyStatement {
 public:
  LazyStatement(Database& db, const char* sql) : db_(db), sql_(sql) {}
  Statement& operator*() {
    if (!statement_) statement_.emplace(db_, sql_);
    return *statement_;
  }
  Statement* operator->() { return &**this; }

 private:
  Database& db_;
  const char* sql_;
  std::optional<Statement> statement_;
};

// The statements of Record; a report's columns are parameters 1 to 6 in each that takes them.
struct RecordStatements {
  explicit RecordStatements(Database& db)
      : find(db, "SELECT fire_sha256 FROM reports WHERE sha256 = ?1"),
        forget(db, "DELETE FROM reports WHERE sha256 = ?1"),
        report(db,
               "INSERT INTO reports (game, turn, owner, file_name, sha256, read_at, fire_sha256) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
        reread(db,
               "UPDATE reports SET game = ?1, turn = ?2, owner = ?3, file_name = ?4, "
               "read_at = ?6 WHERE sha256 = ?5"),
        file(db, "INSERT OR REPLACE INTO report_files VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        event(db,
              "INSERT INTO fire_events (report_id, shooter, target, kind, counted, lines) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        line(db, "INSERT INTO evidence_lines (event_id, line, text) VALUES (?1, ?2, ?3)") {}
  LazyStatement find, forget, report, reread, file, event, line;
};

Statement& BindReport(Statement& statement, const LoggedReport& logged,
                      const std::string& read_at) {
  statement.Bind(1, Cp1251ToUtf8(logged.game))
      .Bind(2, std::int64_t{logged.turn})
      .Bind(3, Cp1251ToUtf8(logged.owner))
      .Bind(4, FileNameUtf8(logged.file_name))
      .Bind(5, logged.sha256)
      .Bind(6, read_at);
  return statement;
}

// A report read again whose fire has the digest its record holds keeps its events and lines as
// recorded and has only its report row brought up to date: the same log as a record made anew,
// without rewriting thousands of rows each time a merge folder is merged again, nor reading them
// back (0.7 ms for a report of a hundred events).
void Record(Database& db, const std::vector<LoggedReport>& reports, const std::string& read_at) {
  RecordStatements statements(db);
  for (const LoggedReport& logged : reports) {
    if (logged.file) BindFile(*statements.file, 1, *logged.file).Bind(6, logged.sha256).Run();
    const std::string fire_sha256 = FireDigest(logged.fires);
    Statement& find = *statements.find;
    const bool recorded = find.Bind(1, logged.sha256).Step();
    const bool says_the_same = recorded && !find.Null(0) && find.Text(0) == fire_sha256;
    find.Reset();
    if (says_the_same) {
      BindReport(*statements.reread, logged, read_at).Run();
      continue;
    }
    if (recorded) statements.forget->Bind(1, logged.sha256).Run();
    BindReport(*statements.report, logged, read_at).Bind(7, fire_sha256).Run();
    const std::int64_t report_id = sqlite3_last_insert_rowid(db.Get());
    for (const LoggedFire& fire : logged.fires) {
      statements.event->Bind(1, report_id)
          .Bind(2, Cp1251ToUtf8(fire.shooter))
          .Bind(3, Cp1251ToUtf8(fire.target))
          .Bind(4, FireKindName(fire.kind))
          .Bind(5, std::int64_t{fire.counted})
          .Bind(6, fire.lines)
          .Run();
      const std::int64_t event_id = sqlite3_last_insert_rowid(db.Get());
      for (const EvidenceLine& evidence : fire.evidence) {
        statements.line->Bind(1, event_id)
            .Bind(2, evidence.line)
            .Bind(3, Cp1251ToUtf8(evidence.text))
            .Run();
      }
    }
  }
}

}  // namespace

void RecordReports(const std::string& app_folder, const std::vector<LoggedReport>& reports,
                   const std::string& read_at) {
  const std::string path = BattleLogPath(app_folder);
  try {
    Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    WriteAhead(db);
    // The write lock at once: a transaction that starts reading and later wants to write
    // could not wait for another writer.
    db.Execute("BEGIN IMMEDIATE");
    PrepareSchema(db);
    Record(db, reports, read_at);
    CommitAndTrim(db);  // a failure rolls back as the connection closes
  } catch (const LogFailure& failure) {
    throw FileError("Unable to write to " + path + ": " + failure.reason);
  }
}

LoggedFireOfPair LoggedTurn::FireOf(std::string_view shooter, std::string_view target) const {
  LoggedFireOfPair found;
  found.turn_logged = logged;
  for (const Fire& fire : fires) {
    if (!SameName(fire.shooter, shooter) || !SameName(fire.target, target)) continue;
    if (found.sources.empty()) {
      found.shooter = fire.shooter;
      found.target = fire.target;
    }
    found.sources.push_back(fire.source);
  }
  return found;
}

std::optional<std::string> KnownDigest(const std::string& app_folder, const FileIdentity& file) {
  const std::string path = BattleLogPath(app_folder);
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return std::nullopt;
  try {
    Database db(path, SQLITE_OPEN_READONLY);
    if (UserVersion(db) < 2) return std::nullopt;  // no identities kept yet
    Statement known(db,
                    "SELECT sha256 FROM report_files WHERE device = ?1 AND inode = ?2 AND "
                    "size = ?3 AND modified_ns = ?4 AND changed_ns = ?5");
    if (BindFile(known, 1, file).Step()) return known.Text(0);
  } catch (const LogFailure&) {
    // A log that cannot be read only costs the digest's working out.
  }
  return std::nullopt;
}

LoggedTurn ReadLoggedTurn(const std::string& app_folder, std::string_view game, std::int32_t turn) {
  const std::string path = BattleLogPath(app_folder);
  LoggedTurn found;
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return found;  // no run has written one yet
  try {
    Database db(path, SQLITE_OPEN_READONLY);
    if (UserVersion(db) == 0) return found;  // created by no run yet
    Statement reports(db, "SELECT 1 FROM reports WHERE game = ?1 AND turn = ?2 LIMIT 1");
    reports.Bind(1, Cp1251ToUtf8(game)).Bind(2, std::int64_t{turn});
    found.logged = reports.Step();
    Statement events(
        db,
        "SELECT e.id, e.shooter, e.target, e.kind, e.counted, e.lines, r.file_name, r.sha256, "
        "r.owner FROM fire_events e JOIN reports r ON r.id = e.report_id "
        "WHERE r.game = ?1 AND r.turn = ?2 "
        "ORDER BY r.file_name, r.id, e.kind = 'bombing', e.counted DESC");
    events.Bind(1, Cp1251ToUtf8(game)).Bind(2, std::int64_t{turn});
    Statement lines(db, "SELECT line, text FROM evidence_lines WHERE event_id = ?1 ORDER BY line");
    while (events.Step()) {
      LoggedTurn::Fire& fire = found.fires.emplace_back();
      fire.shooter = Utf8ToCp1251(events.Text(1));
      fire.target = Utf8ToCp1251(events.Text(2));
      FireSource& source = fire.source;
      source.kind = events.Text(3) == "bombing" ? FireKind::kBombing : FireKind::kBattle;
      source.counted = events.Integer(4) != 0;
      source.lines = events.Integer(5);
      source.report = Utf8ToCp1251(events.Text(6));
      source.sha256 = events.Text(7);
      source.owner = Utf8ToCp1251(events.Text(8));
      lines.Bind(1, events.Integer(0));
      while (lines.Step()) {
        source.evidence.push_back({lines.Integer(0), Utf8ToCp1251(lines.Text(1))});
      }
      lines.Reset();
    }
  } catch (const LogFailure& failure) {
    throw FileError("Unable to read " + path + ": " + failure.reason);
  }
  return found;
}

LoggedFireOfPair FindLoggedFire(const std::string& app_folder, std::string_view game,
                                std::int32_t turn, std::string_view shooter,
                                std::string_view target) {
  return ReadLoggedTurn(app_folder, game, turn).FireOf(shooter, target);
}

std::string UtcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace tumult
