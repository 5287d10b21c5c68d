// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_standing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game/turn_news_output.h"
#include "tests/core/game_turn_fixture.h"

using namespace tumult;

namespace {

// A race's recorded turns: turn, dead, then Planets and Tech (none where negative; Tech as text
// where it is 99).
RaceStrength Race(std::string name, std::vector<std::vector<double>> turns) {
  RaceStrength race;
  race.name = std::move(name);
  for (const std::vector<double>& t : turns) {
    RaceTurnFigures& figures = race.turns.emplace_back();
    figures.turn = static_cast<std::int32_t>(t[0]);
    figures.dead = t[1] != 0;
    for (std::size_t f = 2; f < t.size(); ++f) {
      if (t[f] < 0) {
        figures.values.emplace_back();
      } else if (t[f] == 99) {
        figures.values.push_back(FigureValue{std::nullopt, "n/a"});
      } else {
        figures.values.push_back(FigureValue{t[f], {}});
      }
    }
  }
  return race;
}

// Vega and Lyra at war in turns 3, 5 and 7 (6 is a gap of fire, 4 never saved); Deneb fires on
// itself and on Orion in turn 7 only; Orion has no figures recorded in turn 7.
GameTurns Game() {
  const std::vector<std::string> races = {"Lyra", "Vega", "Deneb", "Orion"};
  return MakeGame(
      {{2, races, {}},
       {3, races, {{"Vega", "Lyra"}}},
       {5, races, {{"Lyra", "Vega"}}},
       {6, races, {}},
       {7, races, {{"Vega", "Lyra"}, {"Lyra", "Vega"}, {"Deneb", "Deneb"}, {"Deneb", "Orion"}}},
       {8, races, {{"Vega", "Lyra"}}}});
}

GameStrength Strength() {
  GameStrength strength;
  strength.game = "Nebula";
  strength.figures = {"Planets", "Tech"};
  strength.races = {
      Race("Vega", {{2, 0, 6, 1},
                    {3, 0, 6, 1},
                    {5, 0, 6, 1.2},
                    {6, 0, 5, 1.5},
                    {7, 0, 4, 1.5},
                    {8, 0, 4, 1.5}}),
      Race("LYRA_RIP", {{5, 0, 5, 99}, {7, 0, 7, 2}, {8, 1, 7, 2}}),
      Race("Deneb", {{6, 0, 3, 1}, {7, 0, 2, 1}}),
      Race("Orion", {{6, 0, 1, 1}}),
  };
  return strength;
}

TEST(WarStandingTest, GivesBothSidesFiguresSinceTheTurnBeforeTheWarBegan) {
  const GameTurns game = Game();
  const std::vector<WarStanding> standings = ComputeWarStandings(game, 4, Strength());
  ASSERT_EQ(standings.size(), 1u) << "Deneb on itself left out, Orion has no figures in turn 7";
  const WarStanding& war = standings[0];
  EXPECT_EQ(war.first, "Lyra") << "its column comes first";
  EXPECT_EQ(war.second, "Vega");
  EXPECT_EQ(war.began, 7) << "turn 6 without fire ended the war of turns 3-5";
  // Vega's last record before turn 7 is turn 6; Lyra's is turn 5, whose Tech is text: only
  // Planets is a number on both sides then and now.
  ASSERT_EQ(war.figures.size(), 1u);
  EXPECT_EQ(war.figures[0].figure, "Planets");
  EXPECT_EQ(war.figures[0].first_then, 5);
  EXPECT_EQ(war.figures[0].first_now, 7);
  EXPECT_EQ(war.figures[0].second_then, 5);
  EXPECT_EQ(war.figures[0].second_now, 4);
  EXPECT_TRUE(war.changed_this_turn);
  EXPECT_EQ(WarStandingSentence(war), "Lyra — Vega, война с хода 7: Planets 5 → 7 против 5 → 4");
}

TEST(WarStandingTest, AWarBeginsAcrossTurnsNeverSaved) {
  const std::vector<WarStanding> standings = ComputeWarStandings(Game(), 2, Strength());
  ASSERT_EQ(standings.size(), 1u);
  EXPECT_EQ(standings[0].began, 3) << "turn 4 was never saved";
  // Lyra has no record before turn 3: its first one of the war counts.
  EXPECT_EQ(WarStandingSentence(standings[0]),
            "Lyra — Vega, война с хода 3: Planets 5 → 5 против 6 → 6");
  EXPECT_TRUE(standings[0].changed_this_turn) << "Vega's Tech moved";
}

TEST(WarStandingTest, NewsTellsOnlyTheWarsWhoseFiguresChanged) {
  const GameTurns game = Game();
  const std::vector<WarStanding> standings = ComputeWarStandings(game, 5, Strength());
  ASSERT_EQ(standings.size(), 1u);
  EXPECT_EQ(standings[0].began, 7);
  EXPECT_FALSE(standings[0].changed_this_turn) << "neither side's numbers moved in turn 8";
  TurnNews news;
  news.game = "Nebula";
  news.turn = 8;
  news.previous = 7;
  EXPECT_EQ(TurnNewsLines(news, standings),
            (std::vector<std::string>{"Nebula: ход 8 после хода 7", "Перемен нет"}));
  const std::vector<WarStanding> of_turn_7 = ComputeWarStandings(game, 4, Strength());
  EXPECT_EQ(TurnNewsLines(news, of_turn_7).back(), WarStandingSentence(of_turn_7[0]));
}

}  // namespace
