// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/new_fire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/log/log_writer.h"
#include "tests/core/game_turn_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

// Checks which races fire on an owner now but did not in the turn known before. NewFireOn is tried
// on turns built in memory, with the bombers passed beside the table, because a bombing need not
// be counted there. ReadNewFireOn answers the same question from the tables and the battle log in
// a program folder, and BombersOf draws the bombers out of a logged turn. Race names are cp1251,
// so Cyrillic letter case has to be matched in that encoding.
const std::string kOrki = Utf8ToCp1251("Орки");

TEST(NewFireTest, OnlyFireOnTheOwnerThatThePreviousTurnLacks) {
  // Turn 7: Vega fires on Orki. Turn 8: Vega goes on, Deneb begins, Lyra fires on Vega, Orki on
  // itself; Zeta, new in the game, fires on Orki.
  const GameTurn previous =
      MakeTurn(7, {"Deneb", "Lyra", "Vega", kOrki}, {{"Vega", kOrki}, {"Deneb", "Lyra"}});
  const GameTurn turn = MakeTurn(
      8, {"Deneb", "Lyra", "Vega", "Zeta", kOrki},
      {{"Vega", kOrki}, {"Deneb", kOrki}, {"Lyra", "Vega"}, {kOrki, kOrki}, {"Zeta", kOrki}});
  const struct {
    const char* what;
    std::string owner;
    const GameTurn* previous;
    // These add to the fire of the two tables: a race in bombers alone is new, while one that also
    // bombed or had a W in the previous turn is not.
    std::vector<std::string> bombers, previous_bombers;
    std::vector<std::string> races;
  } cases[] = {
      {"a war going on is no news; fire on oneself is none",
       kOrki,
       &previous,
       {},
       {},
       {"Deneb", "Zeta"}},
      {"the owner in another letter case",
       Utf8ToCp1251("оРКИ"),
       &previous,
       {},
       {},
       {"Deneb", "Zeta"}},
      {"another owner, another war", "Vega", &previous, {}, {}, {"Lyra"}},
      {"nobody fires on the owner", "Lyra", &previous, {}, {}, {}},
      {"a bombing the switch did not count is new fire too",
       "Lyra",
       &previous,
       {"vega"},
       {},
       {"Vega"}},
      {"a bombing of both turns goes on", "Lyra", &previous, {"Vega"}, {"VEGA"}, {}},
      {"a bombing that was a W before goes on", "Lyra", &previous, {"Deneb"}, {}, {}},
      {"a bomber the table lacks comes after the table's races",
       kOrki,
       &previous,
       {"Altair", "Deneb"},
       {},
       {"Deneb", "Zeta", "Altair"}},
      {"no previous turn: nothing is known to be new", kOrki, nullptr, {"Lyra"}, {}, {}},
      {"an owner that is no race of the turn", "Altair", &previous, {}, {}, {}},
      {"a full report has no owner", "", &previous, {"Lyra"}, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewFireOn(turn, c.previous, c.owner, c.bombers, c.previous_bombers), c.races)
        << c.what;
  }
  // Vega was already there in turn 7 and Zeta was not, so here it is the owner, not the shooter,
  // that makes the fire new.
  const GameTurn joined = MakeTurn(8, {"Vega", "Zeta"}, {{"Vega", "Zeta"}});
  EXPECT_EQ(NewFireOn(joined, &previous, "Zeta"), std::vector<std::string>{"Vega"})
      << "an owner new in the game: all its enemies are new";
}

TEST(NewFireTest, ReadsTheKnownTurnBeforeTheTurnOverAGap) {
  ScratchFolder app;
  std::filesystem::create_directories(app / "Orion");
  // Turn 3 goes to "Orion/t3(Orion).txt". ReadNewFireOn is given only the folder, game and turn,
  // so it has to find the tables by such names.
  const auto put = [&](const SavedTable& table) {
    app.Put("Orion/t" + std::to_string(table.turn) + "(Orion).txt", FileText(WarTableLines(table)));
  };
  // The marks stand in the order of the rows: the W in Lyra's "W-" is under Vega, so Lyra fires on
  // Vega. In turn 6 Vega's "-W" adds fire on Lyra.
  put({"Orion", 3, {{"Vega", "--"}, {"Lyra", "W-"}}});
  put({"Orion", 6, {{"Vega", "-W"}, {"Lyra", "W-"}}});  // turns 4 and 5 never saved
  // Turn 6 is compared with turn 3, the nearest saved turn before it.
  EXPECT_EQ(ReadNewFireOn(app.Path(), "Orion", 6, "Lyra"), std::vector<std::string>{"Vega"});
  EXPECT_EQ(ReadNewFireOn(app.Path(), "Orion", 6, "Vega"), std::vector<std::string>{})
      << "Lyra's fire went on from turn 3";
  EXPECT_EQ(ReadNewFireOn(app.Path(), "Orion", 3, "Vega"), std::vector<std::string>{})
      << "the first known turn";
  EXPECT_EQ(ReadNewFireOn(app.Path(), "Orion", 5, "Lyra"), std::vector<std::string>{})
      << "no table of that turn";

  // Lyra's report of turn 6: Zeta bombs Lyra, a bombing the switch did not count.
  LoggedReport report;
  report.game = "Orion";
  report.turn = 6;
  report.owner = "Lyra";
  report.file_name = "lyra_t6.rep";
  report.sha256 = "bb06";
  // Zeta's bombing is marked as not counted and Zeta has no row in the saved table, so only the
  // log can supply it. Vega's battle is in the table already and must not be listed twice.
  report.fires = {{"Zeta", "Lyra", FireKind::kBombing, false, 1, {{30, " Zeta bombs Lyra"}}},
                  {"Vega", "Lyra", FireKind::kBattle, true, 1, {{31, " Vega fires on Lyra"}}}};
  RecordReports(app.Path(), {report}, "2026-12-20T08:00:00Z");
  // The table's race comes before the one known from the log alone, and the owner is found in
  // small letters.
  EXPECT_EQ(ReadNewFireOn(app.Path(), "Orion", 6, "lyra"),
            (std::vector<std::string>{"Vega", "Zeta"}))
      << "the log's bombing beside the table's fire";
}

TEST(NewFireTest, BombersAreTheLoggedBombingsOfTheOwner) {
  const auto fire = [](std::string shooter, std::string target, FireKind kind, bool counted) {
    LoggedTurn::Fire logged{std::move(shooter), std::move(target), {}};
    logged.source.kind = kind;
    logged.source.counted = counted;
    return logged;
  };
  // Deneb's fire is a battle and the last bombing hits Vega, so neither counts for Lyra. "VEGA"
  // repeats Vega and the first spelling stays. "Zeta=7" on "Lyra=2" counts as Zeta on Lyra, the
  // names ending at the equals sign.
  const LoggedTurn turn({fire("Vega", "Lyra", FireKind::kBombing, false),
                         fire("Deneb", "Lyra", FireKind::kBattle, true),
                         fire("VEGA", "lyra", FireKind::kBombing, true),
                         fire("Zeta=7", "Lyra=2", FireKind::kBombing, true),
                         fire("Zeta", "Vega", FireKind::kBombing, true)},
                        true);
  EXPECT_EQ(BombersOf(turn, "LYRA"), (std::vector<std::string>{"Vega", "Zeta"}));
}

}  // namespace
