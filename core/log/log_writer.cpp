// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_writer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string_view>
#include <unordered_map>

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
      : find(db, "SELECT fire_sha256, figures_rank IS NULL, id FROM reports WHERE sha256 = ?1"),
        forget(db, "DELETE FROM reports WHERE sha256 = ?1"),
        report(db,
               "INSERT INTO reports (game, turn, owner, file_name, sha256, read_at, figures_rank, "
               "fire_sha256) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
        reread(db,
               "UPDATE reports SET game = ?1, turn = ?2, owner = ?3, file_name = ?4, "
               "read_at = ?6, figures_rank = ?7 WHERE sha256 = ?5"),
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
        line(db, "INSERT INTO evidence_lines (event_id, line, text) VALUES (?1, ?2, ?3)"),
        race(db, "INSERT INTO roster_races (report_id, place, name) VALUES (?1, ?2, ?3)"),
        figure(db,
               "INSERT INTO roster_figures (report_id, race, word, figure, number, text) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        highest_rank(db, "SELECT COALESCE(MAX(figures_rank), 0) FROM reports") {}
  LazyLogStatement find, forget, report, reread, file, overwritten, event, line, race, figure,
      highest_rank;
};

LogStatement& BindReport(LogStatement& statement, const LoggedReport& logged,
                         const std::string& read_at, std::int64_t figures_rank) {
  statement.Bind(1, Cp1251ToUtf8(logged.game))
      .Bind(2, std::int64_t{logged.turn})
      .Bind(3, Cp1251ToUtf8(logged.owner))
      .Bind(4, FileNameUtf8(logged.file_name))
      .Bind(5, logged.sha256)
      .Bind(6, read_at)
      .Bind(7, figures_rank);
  return statement;
}

// The figures_rank of each report: the reports of a later run rank above those of an earlier
// one (this call's above every recorded before), and within a run the first ranks highest, so
// that a turn's figures are its highest-ranked report's.
std::vector<std::int64_t> FiguresRanks(RecordStatements& statements,
                                       const std::vector<LoggedReport>& reports) {
  std::vector<std::int64_t> ranks(reports.size());
  if (reports.empty()) return ranks;
  LogStatement& highest = *statements.highest_rank;
  highest.Step();
  const std::int64_t base = highest.Integer(0);
  highest.Reset();
  for (std::size_t start = 0; start < reports.size();) {
    std::size_t end = start + 1;
    while (end < reports.size() && reports[end].run_position != 0) ++end;
    // The run's reports take base + start + 1 to base + end, its first the highest.
    for (std::size_t i = start; i < end; ++i) {
      ranks[i] = base + static_cast<std::int64_t>(end - (i - start));
    }
    start = end;
  }
  // The bytes read twice in one call (a copy in a merge folder) are one record, which each
  // reading updates: each keeps the highest rank of its readings so far, lest a copy later in
  // its run rank the run's first report below those after it.
  std::unordered_map<std::string_view, std::int64_t> highest_of;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const auto [at, added] = highest_of.try_emplace(reports[i].sha256, ranks[i]);
    if (!added) ranks[i] = at->second = std::max(at->second, ranks[i]);
  }
  return ranks;
}

void RecordRoster(RecordStatements& statements, std::int64_t report_id,
                  const RosterFigures& roster) {
  for (std::size_t place = 0; place < roster.races.size(); ++place) {
    const RosterRace& race = roster.races[place];
    const auto race_place = static_cast<std::int64_t>(place);
    statements.race->Bind(1, report_id).Bind(2, race_place).Bind(3, Cp1251ToUtf8(race.name)).Run();
    for (const RosterFigure& figure : race.figures) {
      LogStatement& insert = *statements.figure;
      insert.Bind(1, report_id)
          .Bind(2, race_place)
          .Bind(3, std::int64_t{figure.word})
          .Bind(4, Cp1251ToUtf8(roster.headings[static_cast<std::size_t>(figure.word - 2)]));
      if (figure.number) {
        insert.Bind(5, *figure.number).BindNull(6);
      } else {
        insert.BindNull(5).Bind(6, Cp1251ToUtf8(figure.text));
      }
      insert.Run();
    }
  }
}

// A report read again whose fire has the digest its record holds keeps its events and lines as
// recorded and has only its report row brought up to date: the same log as a record made anew,
// without rewriting thousands of rows each time a merge folder is merged again, nor reading them
// back (0.7 ms for a report of a hundred events).
void Record(LogDatabase& db, const std::vector<LoggedReport>& reports, const std::string& read_at) {
  RecordStatements statements(db);
  const std::vector<std::int64_t> ranks = FiguresRanks(statements, reports);
  for (std::size_t k = 0; k < reports.size(); ++k) {
    const LoggedReport& logged = reports[k];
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
    // A record made before the log kept figures gets them now.
    const bool lacks_figures = recorded && find.Integer(1) != 0;
    const std::int64_t recorded_id = recorded ? find.Integer(2) : 0;
    find.Reset();
    if (says_the_same) {
      BindReport(*statements.reread, logged, read_at, ranks[k]).Run();
      if (lacks_figures) RecordRoster(statements, recorded_id, logged.roster);
      continue;
    }
    if (recorded) statements.forget->Bind(1, logged.sha256).Run();
    BindReport(*statements.report, logged, read_at, ranks[k]).Bind(8, fire_sha256).Run();
    const std::int64_t report_id = sqlite3_last_insert_rowid(db.Get());
    RecordRoster(statements, report_id, logged.roster);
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
