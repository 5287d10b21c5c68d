// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_schema.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/log/log_database.h"

namespace tumult {

namespace {

// The first schema, then each later version's change of it, in order: a new log is made by the
// same steps as an older log is brought up to date. A change is appended, never edited: logs of
// every earlier version are out there (core/log/SCHEMA.md says what each version added).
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
// Version 3: the digest of each report's fire as recorded (log_writer.cpp's FireDigest), so
// that a report read again that says the same is known as such without its events and lines
// being read back. A record made before has none, and is made anew when its report is read
// again.
constexpr char kFireDigests[] = "ALTER TABLE reports ADD COLUMN fire_sha256 TEXT;";
// Version 4: each report's roster figures (Tech, Planets, ...), the strength of its races, and
// the rank by which a turn's figures are taken from its report recorded last (the first of its
// run). A record made before has none (figures_rank NULL), and gets them when its report is read
// again.
constexpr char kRosterFigures[] = R"sql(
ALTER TABLE reports ADD COLUMN figures_rank INTEGER;
CREATE TABLE roster_races (
  report_id INTEGER NOT NULL REFERENCES reports (id) ON DELETE CASCADE,
  place     INTEGER NOT NULL,
  name      TEXT NOT NULL,
  PRIMARY KEY (report_id, place)
) WITHOUT ROWID;
CREATE TABLE roster_figures (
  report_id INTEGER NOT NULL REFERENCES reports (id) ON DELETE CASCADE,
  race      INTEGER NOT NULL,
  word      INTEGER NOT NULL,
  figure    TEXT NOT NULL,
  number    REAL,
  text      TEXT,
  PRIMARY KEY (report_id, race, word)
) WITHOUT ROWID;
)sql";
constexpr const char* kSchemaChanges[] = {kReportFiles, kFireDigests, kRosterFigures};
static_assert(std::size(kSchemaChanges) == kBattleLogVersion - 1);

// The reason given for a database that this program did not make: no user_version of a log, or
// none and tables all the same. Its tables are left alone rather than the log's added to them.
constexpr char kNotABattleLog[] = "the file is not a battle log: it holds another program's tables";

}  // namespace

int UserVersion(LogDatabase& db) {
  LogStatement version(db, "PRAGMA user_version");
  return version.Step() ? static_cast<int>(version.Integer(0)) : 0;
}

void RefuseOtherProgramsDatabase(LogDatabase& db) {
  if (UserVersion(db) != 0) return;
  LogStatement tables(db, "SELECT 1 FROM sqlite_master LIMIT 1");
  if (tables.Step()) throw LogFailure{kNotABattleLog};
}

int ReadableVersion(LogDatabase& db) {
  const int version = UserVersion(db);
  if (version > kBattleLogVersion) {
    throw LogFailure{"the log was written by a later version of the program (schema version " +
                     std::to_string(version) + ", this one knows " +
                     std::to_string(kBattleLogVersion) + ")"};
  }
  if (version < 0) throw LogFailure{kNotABattleLog};
  RefuseOtherProgramsDatabase(db);
  return version;
}

void PrepareSchema(LogDatabase& db) {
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

LogStatement& BindFile(LogStatement& statement, int first, const FileIdentity& file) {
  return statement.Bind(first, file.device)
      .Bind(first + 1, file.inode)
      .Bind(first + 2, file.size)
      .Bind(first + 3, file.modified_ns)
      .Bind(first + 4, file.changed_ns);
}

}  // namespace tumult
