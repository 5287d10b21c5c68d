// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_schema.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/log/battle_log.h"
#include "core/strength/game_strength.h"
#include "lib/cp1251.h"
#include "tests/support/log_query.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

using Rows = std::vector<std::string>;

// The tables of the first schema, as every version since has kept them.
constexpr char kFirstSchema[] = R"sql(
  CREATE TABLE reports (id INTEGER PRIMARY KEY, game TEXT NOT NULL, turn INTEGER NOT NULL,
    owner TEXT NOT NULL, file_name TEXT NOT NULL, sha256 TEXT NOT NULL UNIQUE,
    read_at TEXT NOT NULL);
  CREATE INDEX reports_by_turn ON reports (game, turn);
  CREATE TABLE fire_events (id INTEGER PRIMARY KEY,
    report_id INTEGER NOT NULL REFERENCES reports (id) ON DELETE CASCADE,
    shooter TEXT NOT NULL, target TEXT NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('battle', 'bombing')),
    counted INTEGER NOT NULL CHECK (counted IN (0, 1)), lines INTEGER NOT NULL);
  CREATE INDEX fire_events_by_report ON fire_events (report_id);
  CREATE TABLE evidence_lines (event_id INTEGER NOT NULL REFERENCES fire_events (id)
    ON DELETE CASCADE, line INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY (event_id, line));)sql";

// One report of turn 11 with two events and their lines, as every earlier version wrote it.
constexpr char kOldRecords[] = R"sql(
  INSERT INTO reports VALUES (1, 'Nebula', 11, 'Vega', 'old.rep', 'cc', '2026-12-19T08:00:00Z');
  INSERT INTO fire_events VALUES (1, 1, 'Vega', 'Lyra', 'battle', 1, 2);
  INSERT INTO fire_events VALUES (2, 1, 'Ящеры', 'Lyra', 'bombing', 0, 1);
  INSERT INTO evidence_lines VALUES (1, 7, ' Vega fires on Lyra'), (1, 9, ' again');
  INSERT INTO evidence_lines VALUES (2, 12, ' Ящеры Lyra DAMAGED');)sql";

// The table of files' identities that version 2 added, as an earlier version left it: old.rep's.
constexpr char kReportFiles[] = R"sql(
  CREATE TABLE report_files (device INTEGER NOT NULL, inode INTEGER NOT NULL,
    size INTEGER NOT NULL, modified_ns INTEGER NOT NULL, changed_ns INTEGER NOT NULL,
    sha256 TEXT NOT NULL, PRIMARY KEY (device, inode)) WITHOUT ROWID;
  INSERT INTO report_files VALUES (64769, 1234567, 2097152, 1766131200000000001,
    1766131200000000002, 'cc');)sql";

// The identity of old.rep, which a log of version 2 or later keeps.
const FileIdentity kOldFile{64769, 1234567, 2 << 20, 1766131200'000000001, 1766131200'000000002};

// A log as an earlier version of the program left it, with kOldRecords in it.
struct EarlierLog {
  const char* what;
  int version;
  std::string sql;                       // builds it in an empty database
  std::optional<std::string> old_known;  // KeptDigest(kOldFile) of it: what it knows of files
};

const EarlierLog kEarlierLogs[] = {
    {"version 1, as the first release of the log left it (no write-ahead file yet)", 1,
     std::string(kFirstSchema) + kOldRecords + "PRAGMA user_version = 1;", std::nullopt},
    {"version 2: report_files added, the log in write-ahead mode", 2,
     std::string("PRAGMA journal_mode = WAL;") + kFirstSchema + kReportFiles + kOldRecords +
         "PRAGMA user_version = 2;",
     "cc"},
    {"version 3: reports.fire_sha256 added", 3,
     std::string("PRAGMA journal_mode = WAL;") + kFirstSchema + kReportFiles + kOldRecords +
         "ALTER TABLE reports ADD COLUMN fire_sha256 TEXT; PRAGMA user_version = 3;",
     "cc"},
};
static_assert(std::size(kEarlierLogs) == kBattleLogVersion - 1, "a row for every earlier version");

// A failing case names its log, not its bytes.
void PrintTo(const EarlierLog& log, std::ostream* out) { *out << log.what; }

LoggedReport NewReport(std::string file_name, std::string sha256, std::int32_t turn) {
  LoggedReport report;
  report.game = "Nebula";
  report.turn = turn;
  report.owner = "Lyra";
  report.file_name = std::move(file_name);
  report.sha256 = std::move(sha256);
  report.fires = {
      {"Lyra", "Vega", FireKind::kBattle, true, 3, {{20, " Lyra fires on Vega : hit"}}}};
  report.roster = {{"Tech"}, {{"Lyra", {{2, 1.5, {}}}}, {"Vega_RIP", {{2, std::nullopt, "-"}}}}};
  return report;
}

// Every record of old.rep: its report, each event and each event's lines.
constexpr char kOldRecordRows[] =
    "SELECT r.id, r.game, r.turn, r.owner, r.file_name, r.read_at, e.id, e.shooter, e.target, "
    "e.kind, e.counted, e.lines, l.line, l.text FROM reports r JOIN fire_events e "
    "ON e.report_id = r.id JOIN evidence_lines l ON l.event_id = e.id WHERE r.sha256 = 'cc' "
    "ORDER BY e.id, l.line";

// The shape of a log: each table's columns and each index.
constexpr char kShape[] =
    "SELECT m.type, m.name, p.name, p.type, p.\"notnull\", p.pk FROM sqlite_master m "
    "LEFT JOIN pragma_table_info(m.name) p ON m.type = 'table' "
    "WHERE m.name NOT LIKE 'sqlite_%' ORDER BY m.type, m.name, p.cid";

class EarlierLogTest : public testing::TestWithParam<EarlierLog> {};

TEST_P(EarlierLogTest, IsBroughtUpToDateByTheFirstRunWithItsRecordsKept) {
  const EarlierLog& earlier = GetParam();
  SCOPED_TRACE(earlier.what);
  ScratchFolder folder;
  const std::string log = folder.Put("tumult1.sqlite", "");
  QueryLog(log, earlier.sql);
  ASSERT_EQ(QueryLog(log, "PRAGMA user_version"), Rows{std::to_string(earlier.version)});
  const Rows old_records = QueryLog(log, kOldRecordRows);
  ASSERT_EQ(old_records.size(), 3u) << "the old log holds its records";

  // Read as it is, before any run writes it.
  EXPECT_EQ(KeptDigest(log, kOldFile), earlier.old_known);
  const LoggedTurn read = ReadLoggedTurn(folder.Path(), "Nebula", 11);
  EXPECT_TRUE(read.Logged());
  ASSERT_EQ(read.Fires().size(), 2u) << "read as it is";
  EXPECT_EQ(read.Fires()[1].shooter, Utf8ToCp1251("Ящеры"));
  EXPECT_EQ(read.Fires()[0].source.evidence.size(), 2u);
  const std::optional<GameStrength> strength = ReadGameStrength(folder.Path(), "Nebula");
  ASSERT_TRUE(strength) << "the game is known";
  EXPECT_TRUE(strength->races.empty()) << "with no figures";

  // The first run that writes it brings it up to date.
  LoggedReport known = NewReport("new.rep", "aa", 12);
  known.file = FileIdentity{64769, 7654321, 2 << 20, 1766217600'000000001, 1766217600'000000002};
  ASSERT_NO_THROW(RecordReports(folder.Path(), {known}, "2026-12-20T08:00:00Z"));
  EXPECT_EQ(QueryLog(log, "PRAGMA user_version"), Rows{std::to_string(kBattleLogVersion)});
  EXPECT_EQ(QueryLog(log, "SELECT sha256 FROM reports ORDER BY id"), (Rows{"cc", "aa"}));
  EXPECT_EQ(QueryLog(log, kOldRecordRows), old_records) << "the old records kept as they were";
  EXPECT_EQ(QueryLog(log, "SELECT fire_sha256 FROM reports WHERE sha256 = 'cc'"), Rows{"NULL"})
      << "an old record has no digest of its fire";
  EXPECT_EQ(KeptDigest(log, *known.file), "aa");
  EXPECT_EQ(KeptDigest(log, kOldFile), earlier.old_known) << "old identities kept";
  EXPECT_EQ(QueryLog(log, "SELECT sha256, figures_rank FROM reports ORDER BY id"),
            (Rows{"cc|NULL", "aa|1"}))
      << "an old record has no figures";
  EXPECT_EQ(QueryLog(log,
                     "SELECT r.sha256, COUNT(*) FROM roster_races x JOIN reports r "
                     "ON r.id = x.report_id GROUP BY r.id"),
            Rows{"aa|2"});

  ScratchFolder fresh;
  RecordReports(fresh.Path(), {known}, "2026-12-20T08:00:00Z");
  EXPECT_EQ(QueryLog(log, kShape), QueryLog(fresh / "tumult1.sqlite", kShape))
      << "the tables and indexes of a log made new";

  // The old record has no digest of its fire: read again, it is made anew.
  RecordReports(folder.Path(), {NewReport("old.rep", "cc", 11)}, "2026-12-21T08:00:00Z");
  EXPECT_EQ(QueryLog(log,
                     "SELECT e.shooter, e.lines FROM fire_events e JOIN reports r "
                     "ON r.id = e.report_id WHERE r.sha256 = 'cc' ORDER BY e.id"),
            Rows{"Lyra|3"});
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM reports WHERE fire_sha256 IS NULL"), Rows{"0"});
  EXPECT_EQ(QueryLog(log,
                     "SELECT x.name, f.figure, f.number, f.text FROM reports r JOIN roster_races x "
                     "ON x.report_id = r.id LEFT JOIN roster_figures f ON f.report_id = r.id AND "
                     "f.race = x.place WHERE r.sha256 = 'cc' ORDER BY x.place"),
            (Rows{"Lyra|Tech|1.5|NULL", "Vega_RIP|Tech|NULL|-"}))
      << "read again, it gets its figures";
}

INSTANTIATE_TEST_SUITE_P(EveryEarlierVersion, EarlierLogTest, testing::ValuesIn(kEarlierLogs),
                         [](const testing::TestParamInfo<EarlierLog>& info) {
                           return "Version" + std::to_string(info.param.version);
                         });

}  // namespace
