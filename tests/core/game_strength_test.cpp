// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/strength/game_strength.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/run/runs.h"
#include "core/workspace/headless_workspace.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/log_query.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// A report of Orion's turn whose roster has these lines under these headings.
std::string Roster(int turn, std::string heading, std::vector<std::string> lines,
                   std::string owner_line = {}) {
  ReportShape shape;
  shape.turn = turn;
  shape.heading = std::move(heading);
  // One race is made for each roster line. The count must be taken before the next line moves the
  // lines away.
  shape.races.resize(lines.size());
  shape.race_lines = std::move(lines);
  shape.body = {std::move(owner_line)};
  return ReportBytes(shape);
}

// Each race's turns, as "turn:value,value" with "-" for no figure and "+" after a dead turn.
std::vector<std::string> Series(const GameStrength& strength) {
  // Flattens the figures to one text per race so that a whole result can be compared at once: "
  // 2:1.5,6,10" is turn 2 with three figures.
  std::vector<std::string> series;
  for (const RaceStrength& race : strength.races) {
    std::string text = Cp1251ToUtf8(race.name);
    for (const RaceTurnFigures& turn : race.turns) {
      text += " " + std::to_string(turn.turn) + (turn.dead ? "+" : "") + ":";
      for (std::size_t f = 0; f < turn.values.size(); ++f) {
        if (f > 0) text += ",";
        // A missing value differs from a zero: Mira's dead turn has "0,0" for the figures listed
        // and "-" for the one its race lacks.
        const std::optional<FigureValue>& value = turn.values[f];
        if (!value) {
          text += "-";
        } else if (value->number) {
          char number[32];
          // %g leaves out trailing zeros, so 4 prints as "4" and 1.25 as "1.25", and its longest
          // output fits well within the buffer.
          std::snprintf(number, sizeof number, "%g", *value->number);
          text += number;
        } else {
          // The quotes keep a figure held as text apart from a number that would print alike.
          text += "'" + Cp1251ToUtf8(value->text) + "'";
        }
      }
    }
    series.push_back(text);
  }
  return series;
}

struct Game {
  ScratchFolder folder;
  HeadlessWorkspace views;
  void Run(const std::string& name, const std::string& bytes) {
    // A failed ASSERT returns from Run alone, so the calling test carries on and may report
    // further failures.
    ASSERT_EQ(ProcessReport(views, folder.Path(), folder.Put(name, bytes)).outcome,
              RunOutcome::kWritten);
  }
};

TEST(GameStrengthTest, GivesEachRaceItsFiguresTurnByTurn) {
  Game game;
  // The tech of Vega is written with a decimal comma here and with a point in turn 2; both must
  // read as numbers.
  game.Run("t1.rep", Roster(1, " Name  Tech  Planets", {" Vega 1,25 4", " Mira 1 3", " Lyra 2 5"}));
  // Ящеры join; Mira dies; Lyra gives a text figure; a new figure appears.
  game.Run("t2.rep", Roster(2, " Name  Tech  Planets  Ships",
                            {" vega 1.5 6 10", " Mira_RIP 0 0", " Lyra n/a 5", " Ящеры 3 2 1"}));
  // Lyra is no longer listed; the rows of the last turn give the order.
  game.Run("t3.rep", Roster(3, " Name  Tech  Planets", {" Ящеры 3 4", " Vega 2 5"}));
  const std::optional<GameStrength> strength = ReadGameStrength(game.folder.Path(), "Orion");
  ASSERT_TRUE(strength);
  EXPECT_EQ(strength->game, "Orion");
  // Figures stand in the order they first appear over the turns: turn 1 gives Tech and Planets,
  // turn 2 adds Ships. Ships stays although turn 3's heading lacks it.
  EXPECT_EQ(strength->figures, (std::vector<std::string>{"Tech", "Planets", "Ships"}));
  // "vega" in turn 2 continues Vega and "Mira_RIP" continues Mira, marked dead by the "+". A turn
  // whose heading had no Ships shows "-" in that place, as Vega does in turns 1 and 3.
  EXPECT_EQ(Series(*strength), (std::vector<std::string>{
                                   "Ящеры 2:3,2,1 3:3,4,-",
                                   "Vega 1:1.25,4,- 2:1.5,6,10 3:2,5,-",
                                   "Mira 1:1,3,- 2+:0,0,-",
                                   "Lyra 1:2,5,- 2:'n/a',5,-",
                               }))
      << "last turn's rows, then races gone, newest last turn first (Mira and Lyra tie at 2)";
  EXPECT_FALSE(ReadGameStrength(game.folder.Path(), "orion")) << "the game's name exactly";
}

TEST(GameStrengthTest, ATurnsFiguresAreItsFirstReportOfTheLastRun) {
  Game game;
  // Three reports of the same turn with Tech 1, 2 and 3, so the value read back tells which report
  // was taken.
  const std::string first = game.folder.Put("a.rep", Roster(4, " Name Tech", {" Vega 1"}, "a"));
  const std::string second = game.folder.Put("b.rep", Roster(4, " Name Tech", {" Vega 2"}, "b"));
  const std::string third = game.folder.Put("c.rep", Roster(4, " Name Tech", {" Vega 3"}, "c"));
  // The paths come by value, so each call may move them into its entries without touching the
  // caller's strings.
  const auto merge = [&game](std::vector<std::string> paths) {
    std::vector<MergeEntry> entries;
    for (std::string& path : paths) entries.push_back({std::move(path), std::nullopt, {}, {}});
    ASSERT_EQ(MergeReports(game.views, game.folder.Path(), entries).outcome, RunOutcome::kWritten);
  };
  // Reads the log afresh at each call, so it shows the state after the latest run.
  const auto tech = [&game] {
    const std::optional<GameStrength> strength = ReadGameStrength(game.folder.Path(), "Orion");
    return strength ? Series(*strength) : std::vector<std::string>{"none"};
  };
  merge({second, first, third});
  EXPECT_EQ(tech(), std::vector<std::string>{"Vega 4:2"}) << "the merge's first report";
  merge({third, second});
  EXPECT_EQ(tech(), std::vector<std::string>{"Vega 4:3"}) << "read again in a later run";
  // The first report was already read in the first merge, so the newest run must win even when it
  // brings no new report.
  ASSERT_EQ(ProcessReport(game.views, game.folder.Path(), first).outcome, RunOutcome::kWritten);
  EXPECT_EQ(tech(), std::vector<std::string>{"Vega 4:1"}) << "a single run of one of them";
  // The runs read reports six times (3 + 2 + 1), yet the three reports with one race each leave
  // three rows.
  EXPECT_EQ(QueryLog(game.folder / "tumult1.sqlite", "SELECT COUNT(*) FROM roster_races"),
            std::vector<std::string>{"3"})
      << "each report's roster recorded once";
}

TEST(GameStrengthTest, NoneWithoutARecordOfTheGame) {
  Game game;
  EXPECT_FALSE(ReadGameStrength(game.folder.Path(), "Orion")) << "no log";
  game.Run("t1.rep", Roster(1, " Name Tech", {" Vega 1"}));
  // A log that exists but does not know the game gives no result, just as a missing log does.
  EXPECT_FALSE(ReadGameStrength(game.folder.Path(), "Sirius"));
  // With its version stamp changed the log must be refused with an error, not passed off as having
  // no record of the game.
  QueryLog(game.folder / "tumult1.sqlite", "PRAGMA user_version = 9");
  EXPECT_THROW(ReadGameStrength(game.folder.Path(), "Orion"), FileError);
}

}  // namespace
