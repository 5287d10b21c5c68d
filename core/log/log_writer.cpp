// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_writer.h"

#include <chrono>
#include <ctime>
#include <string_view>

#include "core/log/fire_source_json.h"
#include "core/log/log_database.h"
#include "core/log/log_schema.h"
#include "core/log/sha256.h"
#include "core/messages.h"
#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

std::string FileNameUtf8(const std::string& name) {
  return LooksLikeUtf8(name) || Utf8ToCp1251(name) == name ? name : Cp1251ToUtf8(name);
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

// The statements of Record; a report's columns are parameters 1 to 6 in each that takes them.
// Each is prepared when first used: a report read again needs only three to five of the eight,
// and sparing the others their parsing takes some 0.12 ms off a short run.
struct RecordStatements {
  explicit RecordStatements(LogDatabase& db)
      : find(db, "SELECT fire_sha256 FROM reports WHERE sha256 = ?1"),
        forget(db, "DELETE FROM reports WHERE sha256 = ?1"),
        report(db,
               "INSERT INTO reports (game, turn, owner, file_name, sha256, read_at, fire_sha256) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
        reread(db,
               "UPDATE reports SET game = ?1, turn = ?2, owner = ?3, file_name = ?4, "
               "read_at = ?6 WHERE sha256 = ?5"),
        file(db, "INSERT OR REPLACE INTO report_files VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        // The record of the bytes this file held when last read, when they were of the same game
        // and turn and no other file kept holds them.
        overwritten(db,
                    "DELETE FROM reports WHERE sha256 <> ?3 AND game = ?4 AND turn = ?5 AND "
                    "sha256 = (SELECT sha256 FROM report_files WHERE device = ?1 AND inode = ?2) "
                    "AND NOT EXISTS (SELECT 1 FROM report_files f WHERE f.sha256 = reports.sha256 "
                    "AND NOT (f.device = ?1 AND f.inode = ?2))"),
        event(db,
              "INSERT INTO fire_events (report_id, shooter, target, kind, counted, lines) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        line(db, "INSERT INTO evidence_lines (event_id, line, text) VALUES (?1, ?2, ?3)") {}
  LazyLogStatement find, forget, report, reread, file, overwritten, event, line;
};

LogStatement& BindReport(LogStatement& statement, const LoggedReport& logged,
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
void Record(LogDatabase& db, const std::vector<LoggedReport>& reports, const std::string& read_at) {
  RecordStatements statements(db);
  for (const LoggedReport& logged : reports) {
    if (logged.file) {
      // A file read again with other bytes of the same turn: its earlier lines are gone, so
      // their record goes. Another turn's report it held keeps its record.
      statements.overwritten->Bind(1, logged.file->device)
          .Bind(2, logged.file->inode)
          .Bind(3, logged.sha256)
          .Bind(4, Cp1251ToUtf8(logged.game))
          .Bind(5, std::int64_t{logged.turn})
          .Run();
      BindFile(*statements.file, 1, *logged.file).Bind(6, logged.sha256).Run();
    }
    const std::string fire_sha256 = FireDigest(logged.fires);
    LogStatement& find = *statements.find;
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
    LogDatabase db = OpenLogToWrite(path);
    RefuseOtherProgramsDatabase(db);  // before write-ahead mode changes its header
    WriteAhead(db);
    // The write lock at once: a transaction that starts reading and later wants to write
    // could not wait for another writer.
    db.Execute("BEGIN IMMEDIATE");
    PrepareSchema(db);
    Record(db, reports, read_at);
    CommitAndTrim(db);  // a failure rolls back as the connection closes
  } catch (const LogFailure& failure) {
    throw FileError(FillIn(Tr("Unable to write to {1}: {2}"), {path, failure.reason}));
  }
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
