// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/game_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/export/war_export.h"
#include "core/game/mark_explanation.h"
#include "core/log/battle_log.h"
#include "core/log/fire_source_json.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

using Names = std::vector<std::string>;
using Turns = std::vector<std::int32_t>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The game Orion under app: turns 3, 4, 6 and 7 saved (5 never), and turn 6's report logged.
// A and B fire on C throughout; C answers A in turn 4 alone; D joins in 6 and fires on B.
void PutGame(const ScratchFolder& app) {
  std::filesystem::create_directories(app / "Orion");
  // The file name is built from the table's own turn, so name and header agree: turn 3 goes to
  // Orion/t3(Orion).txt. A table whose header tells another turn than its name would not be read
  // as a known turn.
  const auto put = [&](const SavedTable& table) {
    app.Put("Orion/t" + std::to_string(table.turn) + "(Orion).txt", FileText(WarTableLines(table)));
  };
  // A row's marks stand in the order of the races, so "--W" in A's row is fire on the third race,
  // C.
  put({"Orion", 3, {{"A", "--W"}, {"B", "--W"}, {"C", "---"}}});
  put({"Orion", 4, {{"A", "--W"}, {"B", "--W"}, {"C", "W--"}}});
  // Compared with turn 4, B no longer fires on C and C no longer answers A, while D's "-W--" is
  // fire on B. The news test counts on these two ends and one beginning.
  put({"Orion", 6, {{"A", "--W-"}, {"B", "----"}, {"C", "----"}, {"D", "-W--"}}});
  // Nobody fires in turn 7, so a reading as of turn 6 that let this table in would show A's war on
  // C as ended.
  put({"Orion", 7, {{"A", "----"}, {"B", "----"}, {"C", "----"}, {"D", "----"}}});

  LoggedReport report;
  report.game = "Orion";
  report.turn = 6;
  report.owner = "A";
  report.file_name = "orion_t6.rep";
  report.sha256 = "aa06";
  // Each entry gives shooter, target, kind, whether it counts, the number of lines, and the lines
  // themselves by number and text. A on C thus has two sources, of which the bombing is logged but
  // not counted.
  report.fires = {{"A", "C", FireKind::kBattle, true, 2, {{20, " A fires on C"}, {23, " A again"}}},
                  {"A", "C", FireKind::kBombing, false, 1, {{30, " A bombs C"}}},
                  {"D", "B", FireKind::kBattle, true, 1, {{21, " D fires on B"}}}};
  RecordReports(app.Path(), {report}, "2026-12-20T08:00:00Z");
}

// Reduces the changes to shooter and target and keeps their order, so the comparisons below check
// the order of the news too.
Pairs Wars(const std::vector<WarChange>& wars) {
  Pairs pairs;
  for (const WarChange& war : wars) pairs.emplace_back(war.shooter, war.target);
  return pairs;
}

Turns TurnsOf(const GameTurns& game) {
  Turns turns;
  for (const GameTurn& turn : game.turns) turns.push_back(turn.turn);
  return turns;
}

TEST(GameContextTest, AKnownTurnWithItsPastBlocsNewsAndEvidence) {
  ScratchFolder app;
  PutGame(app);
  const GameContext context = ReadGameContext(app.Path(), "Orion", 6);
  EXPECT_EQ(context.app_folder, app.Path());
  EXPECT_EQ(TurnsOf(context.turns), (Turns{3, 4, 6})) << "turn 7 lies past the table's turn";

  EXPECT_EQ(context.history.turns, (Turns{3, 4, 6}));
  // The four are A on C, B on C, C on A and D on B: a pair stays in the history once it has fired,
  // even if it has stopped by turn 6.
  ASSERT_EQ(context.history.pairs.size(), 4u);
  const PairHistory& a_on_c = context.history.pairs[0];
  EXPECT_EQ(a_on_c.shooter + " on " + a_on_c.target, "A on C");
  // The unsaved turn 5 does not split the war: fire in 3, 4 and 6 is one period from 3 to 6.
  ASSERT_EQ(a_on_c.periods.size(), 1u);
  EXPECT_EQ(a_on_c.periods[0].from, 3);
  EXPECT_EQ(a_on_c.periods[0].to, 6);
  EXPECT_TRUE(a_on_c.periods[0].ongoing) << "ongoing as of the table's turn, not of turn 7";

  ASSERT_TRUE(context.blocs.has_value());
  EXPECT_EQ(context.blocs->turns, (Turns{3, 4, 6}));
  // The bloc rests on the turns taken together: A and B both fire on C in turns 3 and 4, and B's
  // silence in turn 6 does not dissolve it.
  ASSERT_EQ(context.blocs->blocs.size(), 1u);
  EXPECT_EQ(context.blocs->blocs[0].races, (Names{"A", "B"}));
  EXPECT_EQ(context.blocs->blocs[0].enemies, (Names{"C"}));

  ASSERT_TRUE(context.news.has_value());
  // The news compares with the nearest saved turn before 6, which is 4 because 5 was never saved.
  EXPECT_EQ(context.news->previous, 4);
  EXPECT_EQ(Wars(context.news->began), (Pairs{{"D", "B"}}));
  EXPECT_EQ(Wars(context.news->ended), (Pairs{{"B", "C"}, {"C", "A"}}));
  EXPECT_EQ(context.news->joined, (Names{"D"}));
  ASSERT_FALSE(context.news_lines.empty());
  EXPECT_EQ(context.news_lines.front(), "Orion: turn 6 after turn 4");
  EXPECT_EQ(context.news_lines[1], "D opened fire on B") << "UTF-8, as news prints it";

  // Asked in small letters, though the log holds "A" and "C".
  const std::vector<FireSource> sources = context.Sources("a", "c");
  ASSERT_EQ(sources.size(), 2u) << "letter case aside";
  EXPECT_EQ(sources[0].kind, FireKind::kBattle);
  EXPECT_EQ(sources[0].lines, 2);
  EXPECT_EQ(sources[0].evidence[1].line, 23);
  EXPECT_EQ(sources[1].kind, FireKind::kBombing);
  EXPECT_FALSE(sources[1].counted);
  // Direction matters: the report holds fire of A on C and none of C on A.
  EXPECT_TRUE(context.Sources("C", "A").empty());
}

// The exports get what explain gives and what the context holds, nothing rebuilt.
TEST(GameContextTest, ExportExtrasTellWhatExplainTells) {
  ScratchFolder app;
  PutGame(app);
  const GameContext context = ReadGameContext(app.Path(), "Orion", 6);
  const WarExportExtras extras = ExportExtrasOf(context);
  // Addresses are compared, not contents: the extras point into the context, so the context must
  // outlive them.
  EXPECT_EQ(extras.history, &context.history);
  EXPECT_EQ(extras.blocs, &*context.blocs);
  EXPECT_EQ(extras.news, context.news_lines);
  EXPECT_TRUE(extras.turn_logged);
  // A on C has two logged sources, D on B one and B on D none, so the empty answer is compared as
  // well. The first pair spells out its type, and the braced ones after it take the same.
  for (const auto& [shooter, target] : {std::pair{"A", "C"}, {"D", "B"}, {"B", "D"}}) {
    // FireSource values are compared through their JSON, which checks the written fields and the
    // order of the sources in one step.
    nlohmann::json exported = nlohmann::json::array(), explained = nlohmann::json::array();
    for (const FireSource& source : extras.sources(shooter, target))
      exported.push_back(FireSourceJson(source));
    for (const FireSource& source : ExplainMark(app.Path(), "Orion", 6, shooter, target).sources)
      explained.push_back(FireSourceJson(source));
    EXPECT_EQ(exported, explained) << shooter << " on " << target;
  }
}

TEST(GameContextTest, TurnsThatAreNotKnownOrHaveNoPast) {
  ScratchFolder app;
  PutGame(app);
  // Turn 5 was never saved: its past is known, its blocs and news are not.
  const GameContext unsaved = ReadGameContext(app.Path(), "Orion", 5);
  // Turn 5 itself is missing from the list: asking for a turn does not make it known.
  EXPECT_EQ(TurnsOf(unsaved.turns), (Turns{3, 4}));
  EXPECT_TRUE(unsaved.history.pairs[0].periods[0].ongoing) << "up to the last turn known then";
  EXPECT_FALSE(unsaved.blocs.has_value());
  EXPECT_FALSE(unsaved.news.has_value());
  EXPECT_TRUE(unsaved.news_lines.empty());
  // The one logged report is turn 6's, so turn 5 has a log to look in but no entry there.
  EXPECT_FALSE(unsaved.logged.Logged());
  // Absent blocs reach the exports as a null pointer, which a caller has to check for before use.
  EXPECT_EQ(ExportExtrasOf(unsaved).blocs, nullptr);
  EXPECT_FALSE(ExportExtrasOf(unsaved).turn_logged);

  // The first known turn has blocs but nothing to compare with.
  const GameContext first = ReadGameContext(app.Path(), "Orion", 3);
  EXPECT_TRUE(first.blocs.has_value());
  EXPECT_FALSE(first.news.has_value());

  const GameContext never = ReadGameContext(app.Path(), "Lyra", 6);
  EXPECT_TRUE(never.turns.turns.empty());
  EXPECT_TRUE(never.history.pairs.empty());
  EXPECT_FALSE(never.blocs.has_value());
  EXPECT_TRUE(never.Sources("A", "C").empty()) << "another game's log is not this one's";
}

TEST(GameContextTest, BlocsAloneAreTheContextsBlocs) {
  ScratchFolder app;
  PutGame(app);
  // The list takes in the saved turns 3, 4, 6 and 7, the gap at 5, and 8, which lies past the last
  // table, so the two ways of reading must also agree on when there are no blocs.
  for (const std::int32_t turn : {3, 4, 5, 6, 7, 8}) {
    const std::optional<BlocReading> alone = ReadBlocsOfTurn(app.Path(), "Orion", turn);
    const std::optional<BlocReading> whole = ReadGameContext(app.Path(), "Orion", turn).blocs;
    ASSERT_EQ(alone.has_value(), whole.has_value()) << turn;
    // Both sides are known to agree here, so testing one is enough before either is dereferenced.
    if (!alone) continue;
    EXPECT_EQ(alone->turns, whole->turns) << turn;
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // same b.
    ASSERT_EQ(alone->blocs.size(), whole->blocs.size()) << turn;
    for (std::size_t b = 0; b < alone->blocs.size(); ++b) {
      EXPECT_EQ(alone->blocs[b].races, whole->blocs[b].races) << turn;
      EXPECT_EQ(alone->blocs[b].enemies, whole->blocs[b].enemies) << turn;
    }
  }
}

// The pages of a table are still made when the log cannot be read: the story of its tables,
// no evidence, and the log's failure told.
TEST(GameContextTest, AnUnreadableLogIsToldAndTheTablesStillRead) {
  ScratchFolder app;
  PutGame(app);
  // A folder in the log's place.
  for (const char* name : {"tumult1.sqlite", "tumult1.sqlite-wal", "tumult1.sqlite-shm"})
    std::filesystem::remove(app / name);
  // The log file had to go first, since a folder cannot be made where a file stands.
  std::filesystem::create_directory(app / "tumult1.sqlite");
  // The read must return and not throw: the failure travels in log_error beside whatever the
  // tables gave.
  const GameContext context = ReadGameContext(app.Path(), "Orion", 6);
  EXPECT_EQ(context.log_error,
            "Unable to read " + (app / "tumult1.sqlite") + ": the log is a folder");
  EXPECT_FALSE(context.logged.Logged());
  EXPECT_EQ(context.turns.turns.size(), 3u) << "the known turns up to 6";
}

}  // namespace
