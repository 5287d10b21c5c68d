// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/battle_log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/fire_lines.h"
#include "lib/case_fold.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/log_query.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// Runs the battle log against real SQLite files and checks what it keeps, both by raw SQL and
// through the lookups that read it back. On the usual path Report builds a sample, RecordReports
// writes it to tumult1.sqlite in a scratch folder, and QueryLog, FindLoggedFire, ReadLoggedTurn or
// ReadGameFireLines reads it out. Race names go in and come back from the lookups in CP1251 but
// lie in the database as UTF-8, so the two kinds of expectation are encoded differently. A report
// is known by its sha256: passing a digest again means the same bytes read again, so tests that
// want separate records must use different digests.
constexpr char kReadAt[] = "2026-12-20T08:00:00Z";

// Builds a complete report of game Nebula, turn 12. The row counts expected below rest on its
// shape: 2 fire events with 1 + 2 = 3 evidence lines. Change the fires here and those totals
// change too. The digests passed in are short labels, since the tests only need them to be equal
// or different.
LoggedReport Report(std::string file_name, std::string sha256, std::string owner = "Vega") {
  LoggedReport report;
  report.game = "Nebula";
  report.turn = 12;
  report.owner = std::move(owner);
  report.file_name = std::move(file_name);
  report.sha256 = std::move(sha256);
  // The lines figure is set apart from the evidence: the battle claims 4 lines but cites one. A
  // log that stored the number of cited lines instead would be caught.
  report.fires = {
      {"Vega", "Lyra", FireKind::kBattle, true, 4, {{31, " Vega fires on Lyra : hit"}}},
      {Utf8ToCp1251("Ящеры"),
       Utf8ToCp1251("Кентавры"),
       FireKind::kBombing,
       false,
       2,
       {{44, Utf8ToCp1251(" Ящеры Кентавры DAMAGED")}, {50, " second"}}},
  };
  return report;
}

using Rows = std::vector<std::string>;

TEST(BattleLogTest, RecordsReportsEventsAndLinesInUtf8) {
  ScratchFolder folder;
  RecordReports(folder.Path(), {Report("vega.rep", "aa"), Report("lyra.rep", "bb", "")}, kReadAt);
  const std::string log = folder / "tumult1.sqlite";
  EXPECT_EQ(
      QueryLog(log,
               "SELECT game, turn, owner, file_name, sha256, read_at FROM reports ORDER BY id"),
      (Rows{"Nebula|12|Vega|vega.rep|aa|" + std::string(kReadAt),
            "Nebula|12||lyra.rep|bb|" + std::string(kReadAt)}));
  EXPECT_EQ(
      QueryLog(log,
               "SELECT shooter, target, kind, counted, lines FROM fire_events e JOIN reports r "
               "ON r.id = e.report_id WHERE r.sha256 = 'aa' ORDER BY e.id"),
      (Rows{"Vega|Lyra|battle|1|4", "Ящеры|Кентавры|bombing|0|2"}));
  // LIMIT 3 takes in just the first report's evidence, since its events were recorded first. The
  // leading space of each text must survive, as must the order by line number within an event.
  EXPECT_EQ(QueryLog(log, "SELECT line, text FROM evidence_lines ORDER BY event_id, line LIMIT 3"),
            (Rows{"31| Vega fires on Lyra : hit", "44| Ящеры Кентавры DAMAGED", "50| second"}));
  EXPECT_EQ(QueryLog(log, "PRAGMA user_version"), Rows{std::to_string(kBattleLogVersion)});
}

TEST(BattleLogTest, TheSameBytesReadAgainReplaceTheirRecord) {
  ScratchFolder folder;
  RecordReports(folder.Path(), {Report("vega.rep", "aa"), Report("lyra.rep", "bb")}, kReadAt);
  LoggedReport again = Report("vega-copy.rep", "aa");
  // Dropping the bombing lets the totals tell replacing from adding. lyra.rep's 2 events and 3
  // lines plus this report's 1 and 1 make 3 and 4; had the old record stayed, they would be 5 and
  // 7.
  again.fires.resize(1);
  RecordReports(folder.Path(), {again}, "2026-12-21T00:00:00Z");
  const std::string log = folder / "tumult1.sqlite";
  EXPECT_EQ(QueryLog(log, "SELECT file_name, read_at FROM reports ORDER BY file_name"),
            (Rows{"lyra.rep|" + std::string(kReadAt), "vega-copy.rep|2026-12-21T00:00:00Z"}));
  // The replaced record's events and lines went with it.
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM fire_events"), Rows{"3"});
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM evidence_lines"), Rows{"4"});
}

TEST(BattleLogTest, AReportReadAgainSayingTheSameKeepsItsFireAsRecorded) {
  ScratchFolder folder;
  RecordReports(folder.Path(), {Report("vega.rep", "aa"), Report("lyra.rep", "bb")}, kReadAt);
  const std::string log = folder / "tumult1.sqlite";
  // The event id is part of each row, so events deleted and inserted again under new ids would
  // differ from the first reading even with equal content. The LEFT JOIN keeps an event in the
  // result even when it has no evidence.
  const std::string fire =
      "SELECT e.id, r.sha256, e.shooter, e.target, e.kind, e.counted, e.lines, l.line, l.text "
      "FROM fire_events e JOIN reports r ON r.id = e.report_id "
      "LEFT JOIN evidence_lines l ON l.event_id = e.id ORDER BY e.id, l.line";
  const Rows before = QueryLog(log, fire);
  LoggedReport again = Report("vega-copy.rep", "aa", "Vega2");
  // The first recording gave no file identity, so this one has to add a row to report_files
  // although the fire stays untouched. The first two values are the device and inode expected
  // there.
  again.file = FileIdentity{1, 2, 3, 4, 5};
  RecordReports(folder.Path(), {again}, "2026-12-21T00:00:00Z");
  EXPECT_EQ(QueryLog(log, fire), before) << "the same events and lines, not written anew";
  EXPECT_EQ(QueryLog(log, "SELECT owner, file_name, read_at FROM reports WHERE sha256 = 'aa'"),
            Rows{"Vega2|vega-copy.rep|2026-12-21T00:00:00Z"})
      << "the report row brought up to date";
  EXPECT_EQ(QueryLog(log, "SELECT device, inode, sha256 FROM report_files"), Rows{"1|2|aa"});
  // Any difference in what it says makes a record anew: each field of an event in turn.
  const std::vector<void (*)(LoggedFire&)> changes = {
      [](LoggedFire& f) { f.shooter = "Lyra"; },
      [](LoggedFire& f) { f.target = "Vega"; },
      [](LoggedFire& f) { f.kind = FireKind::kBombing; },
      [](LoggedFire& f) { f.counted = false; },
      [](LoggedFire& f) { f.lines = 5; },
      [](LoggedFire& f) { f.evidence[0].line = 32; },
      [](LoggedFire& f) { f.evidence[0].text = " other"; },
      [](LoggedFire& f) {
        f.evidence.push_back({40, " more"});
      }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    LoggedReport changed = Report("vega.rep", "aa");
    changes[i](changed.fires[0]);
    RecordReports(folder.Path(), {changed}, kReadAt);
    const LoggedTurn turn = ReadLoggedTurn(folder.Path(), "Nebula", 12);
    // Asks by the changed names, because the first two changes rename the shooter or the target:
    // change 0 turns the pair into Lyra on Lyra, and change 1 into Vega on Vega.
    const LoggedFireOfPair found = turn.FireOf(changed.fires[0].shooter, changed.fires[0].target);
    ASSERT_FALSE(found.sources.empty()) << "change " << i;
    bool recorded = false;
    // From change 2 on, lyra.rep's own battle matches the same pair, so the sources are searched
    // for the one with digest aa. It must carry all the changed values at once, not spread over
    // several sources.
    for (const FireSource& source : found.sources) {
      recorded = recorded || (source.sha256 == "aa" && source.kind == changed.fires[0].kind &&
                              source.counted == changed.fires[0].counted &&
                              source.lines == changed.fires[0].lines &&
                              source.evidence == changed.fires[0].evidence);
    }
    EXPECT_TRUE(recorded) << "change " << i << " recorded";
  }
  // A report with fewer events than its record.
  LoggedReport fewer = Report("vega.rep", "aa");
  fewer.fires.resize(1);
  RecordReports(folder.Path(), {fewer}, kReadAt);
  EXPECT_EQ(QueryLog(log,
                     "SELECT COUNT(*) FROM fire_events e JOIN reports r ON r.id = e.report_id "
                     "WHERE r.sha256 = 'aa'"),
            Rows{"1"});
}

TEST(BattleLogTest, DeletingAReportDeletesItsEventsAndLines) {
  ScratchFolder folder;
  RecordReports(folder.Path(), {Report("vega.rep", "aa"), Report("lyra.rep", "bb")}, kReadAt);
  const std::string log = folder / "tumult1.sqlite";
  // Deletes by plain SQL instead of a call of the log, so removing the events and lines is left to
  // the database schema.
  QueryLog(log, "DELETE FROM reports WHERE sha256 = 'aa'");
  // Looks for events whose report is gone. The two counts after it show that the delete went no
  // further: the other report still has its 2 events and 3 lines.
  EXPECT_EQ(QueryLog(log,
                     "SELECT COUNT(*) FROM fire_events WHERE report_id NOT IN (SELECT id FROM "
                     "reports)"),
            Rows{"0"});
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM fire_events"), Rows{"2"});
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM evidence_lines"), Rows{"3"});
}

TEST(BattleLogTest, FindsTheFireOfAPairInAnyLetterCase) {
  ScratchFolder folder;
  LoggedReport other_turn = Report("t13.rep", "cc");
  other_turn.turn = 13;
  LoggedReport other_game = Report("orion.rep", "dd");
  other_game.game = "nebula";  // game names count letter case
  // b.rep is recorded before a.rep, yet a.rep is expected first below, so the order of sources
  // must not depend on the order of recording. The other turn and the other game hold the same
  // pair and would add a third and fourth source if either filter failed.
  RecordReports(folder.Path(),
                {Report("b.rep", "bb", ""), Report("a.rep", "aa"), other_turn, other_game},
                kReadAt);
  // Both names are asked for in another letter case than the log holds. The result must give them
  // back as logged, not as asked.
  const LoggedFireOfPair found =
      FindLoggedFire(folder.Path(), "Nebula", 12, Utf8ToCp1251("ящеры"), Utf8ToCp1251("КЕНТАВРЫ"));
  EXPECT_TRUE(found.turn_logged);
  EXPECT_EQ(Cp1251ToUtf8(found.shooter), "Ящеры");
  EXPECT_EQ(Cp1251ToUtf8(found.target), "Кентавры");
  ASSERT_EQ(found.sources.size(), 2u);
  EXPECT_EQ(found.sources[0].report, "a.rep");
  EXPECT_EQ(found.sources[0].owner, "Vega");
  EXPECT_EQ(found.sources[0].sha256, "aa");
  EXPECT_EQ(found.sources[1].report, "b.rep");
  EXPECT_EQ(found.sources[1].owner, "");
  EXPECT_EQ(found.sources[0].kind, FireKind::kBombing);
  EXPECT_FALSE(found.sources[0].counted);
  EXPECT_EQ(found.sources[0].lines, 2);
  ASSERT_EQ(found.sources[0].evidence.size(), 2u);
  EXPECT_EQ(found.sources[0].evidence[1].line, 50);
  EXPECT_EQ(Cp1251ToUtf8(found.sources[0].evidence[0].text), " Ящеры Кентавры DAMAGED");

  // The pair the other way round is a different pair: turn 12 is logged, but nobody recorded Lyra
  // firing on Vega. The next two calls show the other kind of empty answer, a turn with no report
  // and a folder that does not exist, neither of which may throw.
  EXPECT_TRUE(FindLoggedFire(folder.Path(), "Nebula", 12, "Lyra", "Vega").sources.empty());
  EXPECT_FALSE(FindLoggedFire(folder.Path(), "Nebula", 14, "Vega", "Lyra").turn_logged);
  EXPECT_FALSE(FindLoggedFire(folder.Path() + "none/", "Nebula", 12, "Vega", "Lyra").turn_logged);
}

// LoggedTurn::FireOf as it was before its index: every fire of the turn scanned, a logged name
// compared up to its first "=" with the name asked for, letter case aside.
LoggedFireOfPair FireOfByScan(const LoggedTurn& turn, std::string_view shooter,
                              std::string_view target) {
  const auto same = [](std::string_view logged, std::string_view asked) {
    // With no "=" in the name, find gives npos and substr keeps the whole name. Only the logged
    // side is cut: a logged "Vega=old" answers to "vega", while asking for "Vega=old" finds
    // nothing.
    return SameFolded(logged.substr(0, logged.find('=')), asked);
  };
  LoggedFireOfPair found;
  found.turn_logged = turn.Logged();
  for (const LoggedTurn::Fire& fire : turn.Fires()) {
    if (!same(fire.shooter, shooter) || !same(fire.target, target)) continue;
    // The names reported are those of the first matching fire, in its own letter case. Later
    // matches add only their source, so the order of the fires decides which spelling is shown.
    if (found.sources.empty()) {
      found.shooter = fire.shooter;
      found.target = fire.target;
    }
    found.sources.push_back(fire.source);
  }
  return found;
}

TEST(BattleLogTest, TheIndexedLookupFindsWhatAScanOfEveryFireFinds) {
  const std::string lizards = Utf8ToCp1251("Ящеры"), hedgehog = Utf8ToCp1251("Ёж");
  // Names as logs hold them: one race in several reports and letter cases, a name with "=",
  // Cyrillic with Ё, and names whose letters run together alike ("A" on "BC", "AB" on "C").
  const struct {
    const char* what;
    std::string shooter, target;
  } logged[] = {
      {"a battle", "Vega", "Lyra"},
      {"the same pair in another report", "vega", "LYRA"},
      {"the other way round", "Lyra", "Vega"},
      {"a name with =", "Vega=old", "Lyra"},
      {"Cyrillic", lizards, hedgehog},
      {"Cyrillic in small letters", Utf8ToCp1251("ящеры"), Utf8ToCp1251("ёж")},
      {"names run together, 1", "A", "BC"},
      {"names run together, 2", "AB", "C"},
      {"an empty name", "", "Vega"},
      {"fire on itself", "Orion", "orion"},
  };
  std::vector<LoggedTurn::Fire> fires;
  for (std::size_t i = 0; i < std::size(logged); ++i) {
    FireSource source;
    // Every fire gets its own report name and evidence, so the comparison below notices a wrong
    // fire or a changed order, not only a wrong number of sources.
    source.report = std::string("r") + std::to_string(i) + ".rep";
    source.sha256 = std::to_string(i);
    source.kind = i % 2 ? FireKind::kBombing : FireKind::kBattle;
    source.lines = static_cast<std::int64_t>(i) + 1;
    source.evidence = {{static_cast<std::int64_t>(i) + 10, logged[i].what}};
    fires.push_back({logged[i].shooter, logged[i].target, source});
  }
  const std::string asked[] = {"Vega",
                               "VEGA",
                               "vega=old",
                               "Vega=old",
                               "Lyra",
                               "lyra",
                               Utf8ToCp1251("ЯЩЕРЫ"),
                               Utf8ToCp1251("ёж"),
                               hedgehog,
                               "A",
                               "AB",
                               "BC",
                               "C",
                               "",
                               "Orion",
                               "Nobody"};
  // The fires are handed over in both passes. When the flag is false the index must still return
  // the matching sources and pass the flag on, as the scan does.
  for (const bool turn_logged : {true, false}) {
    const LoggedTurn turn(fires, turn_logged);
    for (const std::string& shooter : asked) {
      // Pairs every name with every name, 16 x 16 = 256 per pass. Most have no match, and those
      // check that the index invents none.
      for (const std::string& target : asked) {
        const LoggedFireOfPair indexed = turn.FireOf(shooter, target);
        const LoggedFireOfPair scanned = FireOfByScan(turn, shooter, target);
        const std::string pair = Cp1251ToUtf8(shooter) + " on " + Cp1251ToUtf8(target);
        EXPECT_EQ(indexed.turn_logged, scanned.turn_logged) << pair;
        EXPECT_EQ(indexed.shooter, scanned.shooter) << pair;
        EXPECT_EQ(indexed.target, scanned.target) << pair;
        // An ASSERT, because the loop below indexes both lists up to the size of the first and
        // would run past the end of a shorter second one.
        ASSERT_EQ(indexed.sources.size(), scanned.sources.size()) << pair;
        for (std::size_t i = 0; i < indexed.sources.size(); ++i) {
          EXPECT_EQ(indexed.sources[i].report, scanned.sources[i].report) << pair << " " << i;
          EXPECT_EQ(indexed.sources[i].evidence, scanned.sources[i].evidence) << pair << " " << i;
        }
      }
    }
  }
  // The table finds something, or the agreement shows nothing.
  const LoggedTurn turn(fires, true);
  // The matches are "Vega" on "Lyra", "vega" on "LYRA" and "Vega=old" on "Lyra". The next line
  // expects 1 source, which an index key of the two names simply joined would get wrong: "A" +
  // "BC" and "AB" + "C" both give "ABC".
  EXPECT_EQ(turn.FireOf("VEGA", "lyra").sources.size(), 3u) << "three reports, one = among them";
  EXPECT_EQ(turn.FireOf("A", "BC").sources.size(), 1u);
  EXPECT_EQ(turn.FireOf(lizards, hedgehog).sources.size(), 2u);
}

// A fire's intensity: its counted lines in the report that records the most, not their sum.
// A fire's intensity: its counted lines in the report that records the most, not their sum.
TEST(BattleLogTest, FireIntensityIsTheLinesOfTheReportThatSeesMost) {
  ScratchFolder folder;
  const auto report = [](std::string sha256, std::vector<LoggedFire> fires) {
    LoggedReport logged = Report(sha256 + ".rep", sha256);
    logged.fires = std::move(fires);
    return logged;
  };
  // For Vega on Lyra report a counts 3 + 2 = 5 and report b counts 4, as its bombing of 9 is
  // uncounted. The greatest is 5. Adding the reports up would give 9, and letting the uncounted
  // bombing in would give 13.
  RecordReports(folder.Path(),
                {report("a", {{"Vega", "Lyra", FireKind::kBattle, true, 3, {}},
                              {"Vega", "Lyra", FireKind::kBombing, true, 2, {}}}),
                 report("b", {{"Vega", "Lyra", FireKind::kBattle, true, 4, {}},
                              {"Vega", "Lyra", FireKind::kBombing, false, 9, {}}}),
                 report("c", {{"Lyra", "Vega", FireKind::kBombing, false, 5, {}}})},
                kReadAt);
  const GameFireLines turn = ReadGameFireLines(folder.Path(), "Nebula", 12);
  EXPECT_EQ(turn.Intensity(12, "vega", "LYRA"), 5) << "a.rep's 3 + 2 beat b.rep's 4";
  // Zero and no value mean different things: a logged turn without counted fire of the pair gives
  // 0, while a turn that was not logged gives nullopt. Callers have to keep the two apart.
  EXPECT_EQ(turn.Intensity(12, "Lyra", "Vega"), 0) << "an uncounted bombing weighs nothing";
  EXPECT_EQ(turn.Intensity(12, "Vega", "Orion"), 0);
  EXPECT_EQ(turn.Intensity(11, "Vega", "Lyra"), std::nullopt)
      << "a turn without a logged report has no intensity";
}

// The log names a dead race as its roster line does ("Zeta_RIP"); the picture asks by column.
TEST(BattleLogTest, FireIntensityFindsADeadRaceByItsColumnName) {
  ScratchFolder folder;
  LoggedReport logged = Report("a.rep", "a");
  // The second name carries both marks. For "zeta" to find "Zeta_RIP=Z", the part from "=" has to
  // go before the _RIP ending can be recognised, and letter case must be ignored as well.
  logged.fires = {{"Altair", "Zeta_RIP", FireKind::kBattle, true, 3, {}},
                  {"Zeta_RIP=Z", "Altair", FireKind::kBattle, true, 3, {}}};
  RecordReports(folder.Path(), {logged}, kReadAt);
  const GameFireLines turn = ReadGameFireLines(folder.Path(), "Nebula", 12);
  EXPECT_EQ(turn.Intensity(12, "Altair", "Zeta"), 3) << "on the dead race";
  EXPECT_EQ(turn.Intensity(12, "zeta", "Altair"), 3) << "by the dead race";
  EXPECT_EQ(turn.Intensity(12, "Altair", "Zeta_RIP"), 3) << "as the roster writes it";
}

TEST(BattleLogTest, AWriterWaitsForAnotherAndBothComplete) {
  ScratchFolder folder;
  // Creates the database and its tables first, so the connection opened below finds a finished log
  // and the writers compete over records alone.
  RecordReports(folder.Path(), {Report("first.rep", "00")}, kReadAt);
  const std::string log = folder / "tumult1.sqlite";
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(log.c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. The
  // writers started below therefore meet a locked database until the release thread commits about
  // 300 ms later.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  });
  std::vector<std::thread> writers;
  std::vector<std::string> failures(4);
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      try {
        for (int i = 0; i < 10; ++i) {
          const std::string sha = std::to_string(w) + "-" + std::to_string(i);
          RecordReports(folder.Path(), {Report(sha + ".rep", sha)}, kReadAt);
        }
      } catch (const FileError& error) {
        // An exception leaving a thread function would end the whole process, so the message is
        // kept for the check after the joins. Each writer has its own slot in a vector that is not
        // resized, so no mutex is needed.
        failures[static_cast<std::size_t>(w)] = error.what();
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  // Must come before the close: the release thread still uses the connection for its COMMIT.
  release.join();
  sqlite3_close(holder);
  EXPECT_EQ(failures, std::vector<std::string>(4)) << "a writer gave up";
  // The first report plus 4 writers x 10 reports, each with its own digest such as "2-7", make 41.
  // A lost or overwritten record would lower the count.
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM reports"), Rows{"41"});
}

// Each run's first connection reads the whole write-ahead file again, so runs copy it back into
// the database from time to time instead of letting it grow with every record.
TEST(BattleLogTest, TheWriteAheadFileStaysShortOverManyRuns) {
  ScratchFolder folder;
  const std::string log = folder / "tumult1.sqlite";
  std::uintmax_t longest = 0;
  constexpr int kRuns = 150;  // 4.4 MB of write-ahead file were none copied back
  for (int i = 0; i < kRuns; ++i) {
    const std::string sha = std::to_string(i);
    RecordReports(folder.Path(), {Report(sha + ".rep", sha)}, kReadAt);
    // The greatest length after any run is kept, since a single look at the end might fall just
    // after a copy back. This form of file_size throws if the file is missing, so the -wal file
    // has to be there after each run.
    longest = std::max(longest, std::filesystem::file_size(log + "-wal"));
  }
  // The limit is 512 KiB, 524288 bytes. The count after it shows that copying back lost no record.
  EXPECT_LE(longest, std::uintmax_t{512} << 10);
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM reports"), Rows{std::to_string(kRuns)});
}

TEST(BattleLogTest, AnUnwritableLogSaysWhereAndWhy) {
  ScratchFolder folder;
  // A directory standing where the database belongs makes opening it fail, whatever rights the
  // user running the tests has.
  std::filesystem::create_directory(folder / "tumult1.sqlite");
  try {
    RecordReports(folder.Path(), {Report("vega.rep", "aa")}, kReadAt);
    FAIL() << "no error";
  } catch (const FileError& error) {
    const std::string prefix = "Unable to write to " + (folder / "tumult1.sqlite") + ": ";
    EXPECT_EQ(std::string(error.what()).substr(0, prefix.size()), prefix) << error.what();
    // Only the presence of a reason is checked, as its wording is not fixed here. The message must
    // be longer than the prefix that names the path.
    EXPECT_GT(std::string(error.what()).size(), prefix.size()) << "no reason given";
  }
}

TEST(BattleLogTest, ALogOfALaterSchemaIsLeftAlone) {
  ScratchFolder folder;
  RecordReports(folder.Path(), {Report("vega.rep", "aa")}, kReadAt);
  const std::string log = folder / "tumult1.sqlite";
  // Raises the stored version one above what this code writes. Recording must then fail with
  // FileError before it adds anything, so the count stays at 1.
  QueryLog(log, "PRAGMA user_version = " + std::to_string(kBattleLogVersion + 1));
  EXPECT_THROW(RecordReports(folder.Path(), {Report("lyra.rep", "bb")}, kReadAt), FileError);
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM reports"), Rows{"1"});
}

// Values in the order device, inode, size, modified_ns, changed_ns. The two times differ by one
// nanosecond, so they have to be kept as whole 64-bit integers: near 1.77e18 a double moves in
// steps of 256 and would make them equal.
FileIdentity SomeFile() {
  return FileIdentity{64769, 1234567, 2 << 20, 1766217600'000000001, 1766217600'000000002};
}

TEST(BattleLogTest, KeepsEachReportFileByItsWholeIdentity) {
  ScratchFolder folder;
  const std::string log = folder / "tumult1.sqlite";
  LoggedReport known = Report("vega.rep", "aa");
  known.file = SomeFile();
  RecordReports(folder.Path(), {known, Report("lyra.rep", "bb")}, kReadAt);
  EXPECT_EQ(KeptDigest(log, SomeFile()), "aa");
  // A report recorded with no identity leaves no file to be found by.
  EXPECT_EQ(QueryLog(log, "SELECT inode, sha256 FROM report_files"), Rows{"1234567|aa"});
  // Goes through the fields by pointer to member and moves one at a time by 1. A lookup that
  // ignored any of the five would still find "aa". A field added to FileIdentity has to be added
  // to this list.
  for (std::int64_t FileIdentity::*field :
       {&FileIdentity::device, &FileIdentity::inode, &FileIdentity::size,
        &FileIdentity::modified_ns, &FileIdentity::changed_ns}) {
    FileIdentity other = SomeFile();
    other.*field += 1;
    EXPECT_EQ(KeptDigest(log, other), std::nullopt) << "one field differs";
  }
  // A copy of the report is a file of its own; the first file read again after a change has
  // its new identity kept, its old one forgotten.
  FileIdentity copy = SomeFile();
  // Another inode with the same digest: two files share the record "aa", and each must be found by
  // its own identity.
  copy.inode += 1;
  FileIdentity changed = SomeFile();
  // The same device and inode with a later change time is the same file written again, so its row
  // is replaced instead of joined by a second one.
  changed.changed_ns += 1;
  LoggedReport copied = Report("copy.rep", "aa");
  copied.file = copy;
  LoggedReport rewritten = Report("vega.rep", "dd");
  rewritten.file = changed;
  RecordReports(folder.Path(), {copied, rewritten}, kReadAt);
  EXPECT_EQ(KeptDigest(log, copy), "aa");
  EXPECT_EQ(KeptDigest(log, changed), "dd");
  EXPECT_EQ(KeptDigest(log, SomeFile()), std::nullopt);
}

// Report of game Nebula and turn read from file (by its inode), with bytes of digest sha256 and
// the line " <sha256> fires on Lyra" as evidence of Vega on Lyra.
LoggedReport ReadFrom(std::int64_t inode, std::int32_t turn, const std::string& sha256) {
  LoggedReport report = Report("vega.rep", sha256);
  report.turn = turn;
  report.file = SomeFile();
  report.file->inode = inode;
  report.file->changed_ns += turn;  // written again each time
  // Leaves one event with one evidence line that names the digest, so the text read back tells
  // which record it came from.
  report.fires.resize(1);
  report.fires[0].evidence = {{31, " " + sha256 + " fires on Lyra"}};
  return report;
}

// The evidence texts of Vega on Lyra in turn of Nebula, as `explain` cites them.
Rows CitedLines(const ScratchFolder& folder, std::int32_t turn) {
  // Each of these reports cites one line for the pair, so the result has one entry per record, in
  // the order in which the lookup gives its sources.
  Rows cited;
  for (const FireSource& source :
       FindLoggedFire(folder.Path(), "Nebula", turn, "Vega", "Lyra").sources)
    for (const EvidenceLine& line : source.evidence) cited.push_back(line.text);
  return cited;
}

TEST(BattleLogTest, AFileReadAgainWithOtherBytesOfItsTurnReplacesTheirRecord) {
  ScratchFolder folder;
  const std::string log = folder / "tumult1.sqlite";
  RecordReports(folder.Path(), {ReadFrom(1, 12, "aa")}, kReadAt);
  // The same inode and turn with another digest: "aa" is no longer held by any file, so its record
  // has to go. The file name cannot decide this, as every report here is called vega.rep.
  RecordReports(folder.Path(), {ReadFrom(1, 12, "bb")}, kReadAt);
  EXPECT_EQ(CitedLines(folder, 12), Rows{" bb fires on Lyra"}) << "the edited file's lines only";
  // The same file now holding another turn's report: the earlier turn's record stays.
  RecordReports(folder.Path(), {ReadFrom(1, 13, "cc")}, kReadAt);
  EXPECT_EQ(CitedLines(folder, 12), Rows{" bb fires on Lyra"}) << "turn 12 kept";
  EXPECT_EQ(CitedLines(folder, 13), Rows{" cc fires on Lyra"});
  // Another file is no edit of this one: both records stay.
  RecordReports(folder.Path(), {ReadFrom(2, 13, "dd")}, kReadAt);
  EXPECT_EQ(CitedLines(folder, 13), (Rows{" cc fires on Lyra", " dd fires on Lyra"}));
  // Bytes a copy still holds keep their record when the first file changes.
  RecordReports(folder.Path(), {ReadFrom(3, 14, "ee"), ReadFrom(4, 14, "ee")}, kReadAt);
  // Inode 3 moves on to "ff", but inode 4 still holds "ee". A record is dropped only when no known
  // file has its bytes any more.
  RecordReports(folder.Path(), {ReadFrom(3, 14, "ff")}, kReadAt);
  EXPECT_EQ(CitedLines(folder, 14), (Rows{" ee fires on Lyra", " ff fires on Lyra"}));
  // Of the six digests recorded only "aa" is missing, the one whose sole file was rewritten within
  // the same turn.
  EXPECT_EQ(QueryLog(log, "SELECT sha256 FROM reports ORDER BY sha256"),
            (Rows{"bb", "cc", "dd", "ee", "ff"}));
}

}  // namespace

namespace {

TEST(BattleLogTest, ARecordWithoutFiguresGetsThemWhenReadAgainSayingTheSame) {
  ScratchFolder folder;
  LoggedReport report = Report("vega.rep", "aa");
  // One race with a figure under each of two headings: 2.5 under Tech and 4.0 under Planets.
  report.roster = {{"Tech", "Planets"}, {{"Vega", {{2, 2.5, {}}, {3, 4.0, {}}}}}};
  RecordReports(folder.Path(), {report}, kReadAt);
  const std::string log = folder / "tumult1.sqlite";
  // As a record made before the log kept figures.
  QueryLog(log,
           "DELETE FROM roster_races; DELETE FROM roster_figures; "
           "UPDATE reports SET figures_rank = NULL");
  // Taken after the figures are stripped, so comparing the ids later shows that adding figures did
  // not write the events anew.
  const Rows events = QueryLog(log, "SELECT id FROM fire_events ORDER BY id");
  RecordReports(folder.Path(), {report}, kReadAt);
  EXPECT_EQ(QueryLog(log, "SELECT id FROM fire_events ORDER BY id"), events) << "events kept";
  // Figures refer to a race by its place within the report, not by name, so the join needs both
  // the report id and the place.
  EXPECT_EQ(QueryLog(log,
                     "SELECT x.name, f.figure, f.number FROM roster_races x JOIN "
                     "roster_figures f ON f.report_id = x.report_id AND f.race = x.place "
                     "ORDER BY f.word"),
            (Rows{"Vega|Tech|2.5", "Vega|Planets|4.0"}));
  // With its rank cleared and no other report in the log, the report starts again at 1.
  EXPECT_EQ(QueryLog(log, "SELECT figures_rank FROM reports"), Rows{"1"});
  RecordReports(folder.Path(), {report}, kReadAt);
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM roster_figures"), Rows{"2"}) << "not twice";
}

TEST(BattleLogTest, LaterRunsRankAboveEarlierOnesAndARunsFirstReportHighest) {
  ScratchFolder folder;
  std::vector<LoggedReport> reports;
  for (const char* sha256 : {"a1", "a2", "a3", "b1", "b2", "c1"}) {
    reports.push_back(Report(sha256, sha256));
    // Turns the digit into a position from 0: "a1" gives 0, "a3" gives 2. A position back at 0
    // marks the start of a new run, so these six reports form runs of 3, 2 and 1.
    reports.back().run_position = sha256[1] - '1';  // three runs held in one record
  }
  RecordReports(folder.Path(), reports, kReadAt);
  RecordReports(folder.Path(), {Report("d1", "d1")}, kReadAt);
  // Read from the highest rank down, runs come latest first, but within a run the reports keep
  // their reading order: b1 stands above b2 although it was read earlier.
  EXPECT_EQ(
      QueryLog(folder / "tumult1.sqlite", "SELECT sha256 FROM reports ORDER BY figures_rank DESC"),
      (Rows{"d1", "c1", "b1", "b2", "a1", "a2", "a3"}));
}

// A merge folder may hold a copy of its first report: the copy does not rank it below the
// report that comes between them.
TEST(BattleLogTest, ARunsFirstReportReadAgainLaterInTheRunStaysHighest) {
  ScratchFolder folder;
  std::vector<LoggedReport> reports;
  for (const char* sha256 : {"a", "b", "a"}) {
    reports.push_back(Report(sha256, sha256));
    // Taken after push_back, so the positions are 0, 1 and 2. The third report has the first one's
    // digest and updates the same record; letting its position 2 replace the 0 would put "a" below
    // "b".
    reports.back().run_position = static_cast<std::int32_t>(reports.size() - 1);
  }
  RecordReports(folder.Path(), reports, kReadAt);
  EXPECT_EQ(
      QueryLog(folder / "tumult1.sqlite", "SELECT sha256 FROM reports ORDER BY figures_rank DESC"),
      (Rows{"a", "b"}));
}

}  // namespace

namespace {

TEST(BattleLogTest, AGamesFireLinesAreEveryTurnsFireIntensity) {
  ScratchFolder folder;
  const auto report = [](std::string sha256, std::int32_t turn, std::vector<LoggedFire> fires) {
    LoggedReport logged = Report(sha256 + ".rep", sha256);
    logged.turn = turn;
    logged.fires = std::move(fires);
    return logged;
  };
  const LoggedFire battle{"Vega", "Lyra", FireKind::kBattle, true, 3, {}};
  const LoggedFire bombing{"Vega", "Lyra", FireKind::kBombing, true, 2, {}};
  const LoggedFire uncounted{"Vega", "Lyra", FireKind::kBombing, false, 7, {}};
  const LoggedFire answer{"LYRA", "vega", FireKind::kBattle, true, 4, {}};
  const LoggedFire dead{"Mira_RIP", "Lyra", FireKind::kBattle, true, 1, {}};
  LoggedReport other_game = report("x1", 2, {answer});
  other_game.game = "Orion";
  // Turn 1 has two reports that overlap, turn 2 only an uncounted bombing and a dead race's
  // battle, and turn 3 a report with no fire at all. The Orion report shares turn 2, so only the
  // game name keeps its fire out.
  RecordReports(folder.Path(),
                {report("a1", 1, {battle, bombing}), report("a2", 1, {battle, answer}),
                 report("b1", 2, {uncounted, dead}), report("c1", 3, {}), other_game},
                kReadAt);
  const GameFireLines lines = ReadGameFireLines(folder.Path(), "Nebula");
  // One turn read alone says what the whole game's read says of it.
  for (const std::int32_t turn : {1, 2, 3, 4}) {
    const GameFireLines alone = ReadGameFireLines(folder.Path(), "Nebula", turn);
    for (const auto& [shooter, target] :
         std::vector<std::pair<std::string, std::string>>{{"Vega", "Lyra"}, {"lyra", "VEGA"}}) {
      // Compares optionals, so a 0 on one side and no value on the other counts as a difference.
      // That matters for turn 3, which is logged but empty, and for turn 4, which has no report.
      EXPECT_EQ(lines.Intensity(turn, shooter, target), alone.Intensity(turn, shooter, target))
          << "turn " << turn << ", " << shooter << " -> " << target;
    }
    // Picks turn 1 or 2, both of which have reports in the log. The missing value therefore comes
    // from reading a single turn, not from an unlogged one.
    EXPECT_EQ(alone.Intensity(turn == 1 ? 2 : 1, "Vega", "Lyra"), std::nullopt)
        << "turn " << turn << " read alone knows no other turn";
  }
  EXPECT_EQ(lines.Intensity(1, "Vega", "Lyra"), 5) << "a1's battle and bombing, over a2's";
  EXPECT_EQ(lines.Intensity(2, "Lyra", "Vega"), 0) << "Orion's fire is another game's";
  EXPECT_EQ(lines.Intensity(2, "Mira", "Lyra"), 1) << "a dead race known without its _RIP";
  EXPECT_EQ(lines.Intensity(4, "Vega", "Lyra"), std::nullopt) << "no report of turn 4";
  // A game the log has never seen gives an empty result to ask, not an exception.
  EXPECT_EQ(ReadGameFireLines(folder.Path(), "Sirius").Intensity(1, "Vega", "Lyra"), std::nullopt);
}

}  // namespace
