// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_history.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "core/game/war_history_intensity.h"
#include "core/game/war_history_output.h"

using namespace tumult;

namespace {

using NamePairs = std::vector<std::pair<std::string, std::string>>;

// A known turn of the races columns whose fire is the pairs of names given.
GameTurn Turn(std::int32_t number, std::vector<std::string> columns, const NamePairs& fire) {
  GameTurn turn;
  turn.turn = number;
  turn.columns = std::move(columns);
  for (const auto& [shooter, target] : fire) {
    // Fire is kept as column indices, so the columns must be set first and must hold both names.
    turn.fire.emplace_back(turn.ColumnOf(shooter), turn.ColumnOf(target));
  }
  // Puts the index pairs in ascending order, so a test may list its fire in any order.
  std::sort(turn.fire.begin(), turn.fire.end());
  return turn;
}

// The issue's game Nebula: turns 8 and 11 unsaved, Deneb away in turn 10.
GameTurns Nebula() {
  // The columns are in the order of the names; turn 10 below has a shorter list of its own, so
  // there Lyra is column 0 and not 1.
  const std::vector<std::string> all = {"Deneb", "Lyra", "Vega"};
  return {"Nebula",
          "app/Nebula/",
          {Turn(5, all, {{"Vega", "Deneb"}, {"Deneb", "Vega"}}),
           Turn(6, all, {{"Vega", "Deneb"}, {"Deneb", "Vega"}, {"Lyra", "Lyra"}}),
           Turn(7, all, {{"Vega", "Deneb"}}), Turn(9, all, {{"Vega", "Deneb"}, {"Lyra", "Vega"}}),
           Turn(10, {"Lyra", "Vega"}, {{"Lyra", "Vega"}}),
           Turn(12, all, {{"Vega", "Deneb"}, {"Deneb", "Vega"}, {"Lyra", "Vega"}})}};
}

struct Expected {
  std::string shooter, target;
  std::vector<WarPeriod> periods;
};

// Compares pair by pair in order, so the order of the history is checked too. The assertions leave
// only this helper, not the test that called it, and they guard the indexing that follows.
void ExpectPairs(const GameHistory& history, const std::vector<Expected>& expected) {
  ASSERT_EQ(history.pairs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PairHistory& pair = history.pairs[i];
    const std::string what = expected[i].shooter + " -> " + expected[i].target;
    EXPECT_EQ(pair.shooter, expected[i].shooter) << what;
    EXPECT_EQ(pair.target, expected[i].target) << what;
    ASSERT_EQ(pair.periods.size(), expected[i].periods.size()) << what;
    for (std::size_t k = 0; k < pair.periods.size(); ++k) {
      const WarPeriod &got = pair.periods[k], &want = expected[i].periods[k];
      EXPECT_EQ(got.from, want.from) << what << " period " << k;
      EXPECT_EQ(got.to, want.to) << what << " period " << k;
      EXPECT_EQ(got.turns, want.turns) << what << " period " << k;
      EXPECT_EQ(got.ongoing, want.ongoing) << what << " period " << k;
    }
  }
}

TEST(ComputeHistoryTest, PeriodsOverKnownTurns) {
  const GameHistory history = ComputeHistory(Nebula());
  EXPECT_EQ(history.game, "Nebula");
  // Only saved turns are listed, so 8 and 11 are missing. The last one, 12, decides what is
  // ongoing: a period is ongoing if it reaches that turn.
  EXPECT_EQ(history.turns, (std::vector<std::int32_t>{5, 6, 7, 9, 10, 12}));
  ExpectPairs(history, {
                           // A turn of fire after a pause: a new period.
                           {"Deneb", "Vega", {{5, 6, 2, false}, {12, 12, 1, true}}},
                           {"Lyra", "Lyra", {{6, 6, 1, false}}},
                           // Turn 11 unsaved does not break it.
                           {"Lyra", "Vega", {{9, 12, 3, true}}},
                           // Turn 8 unsaved does not break it; turn 10 without Deneb does.
                           {"Vega", "Deneb", {{5, 9, 4, false}, {12, 12, 1, true}}},
                       });
}

TEST(ComputeHistoryTest, EmptyTablesAndGames) {
  // The columns swap places between the turns, so Vega is column 0 and then column 1. One period
  // over both turns shows that pairs are followed by name and not by index.
  GameTurns game{"G",
                 "app/G/",
                 {Turn(3, {"Vega", "Lyra"}, {{"Vega", "Lyra"}}),
                  Turn(4, {"Lyra", "Vega"}, {{"Vega", "Lyra"}})}};
  ExpectPairs(ComputeHistory(game), {{"Vega", "Lyra", {{3, 4, 2, true}}}});

  // A table with no body rows is a known turn without fire: it ends the period.
  game.turns.push_back(Turn(5, {}, {}));
  // The period keeps its end and its count; only ongoing turns false, because turn 5 is now the
  // last known turn.
  ExpectPairs(ComputeHistory(game), {{"Vega", "Lyra", {{3, 4, 2, false}}}});

  const GameHistory none = ComputeHistory(GameTurns{"G", "app/G/", {}});
  EXPECT_TRUE(none.turns.empty());
  EXPECT_TRUE(none.pairs.empty());
}

TEST(WarHistoryOutputTest, JsonHoldsEveryValueWithItsType) {
  GameTurns game = Nebula();
  game.game = "\xD2\xF3\xEC\xE0\xED";                 // Туман
  // Only the name of column 0 changes. The fire of turn 5 is stored by index, so it now belongs to
  // Ящеры, and Deneb's first turn of fire becomes 6.
  game.turns[0].columns[0] = "\xDF\xF9\xE5\xF0\xFB";  // Ящеры in place of Deneb in turn 5
  const nlohmann::json json = nlohmann::json::parse(WarHistoryJson(ComputeHistory(game)));
  EXPECT_EQ(json["game"], "Туман");
  EXPECT_EQ(json["turns"], nlohmann::json::parse("[5, 6, 7, 9, 10, 12]"));
  // The four pairs of Nebula and two more from turn 5, Vega on Ящеры and Ящеры on Vega.
  ASSERT_EQ(json["pairs"].size(), 6u);
  const nlohmann::json& vega_deneb = json["pairs"][3];
  EXPECT_EQ(vega_deneb["shooter"], "Vega");
  EXPECT_EQ(vega_deneb["target"], "Deneb");
  // Without turn 5 the first period starts at 6 and counts 6, 7 and 9, so 3 turns; the unsaved
  // turn 8 is not counted.
  EXPECT_EQ(vega_deneb["periods"], nlohmann::json::parse(R"([
      {"from": 6, "to": 9, "turns": 3, "ongoing": false},
      {"from": 12, "to": 12, "turns": 1, "ongoing": true}])"));
  EXPECT_EQ(json["pairs"][4]["target"], "Ящеры") << "cp1251 bytes sort after Latin";
  // Checked apart from the values, because the JSON library finds 5 and 5.0 equal.
  EXPECT_TRUE(json["turns"][0].is_number_integer());
  EXPECT_TRUE(vega_deneb["periods"][1]["ongoing"].is_boolean());
}

TEST(WarHistoryOutputTest, LinesPutAPairBesideItsReverse) {
  // The pair's names are written once and its periods follow, joined by commas. A period of one
  // turn gives just that turn; a longer one also says how many turns were seen, as 9-12 has only 3
  // known.
  EXPECT_EQ(WarHistoryLines(ComputeHistory(Nebula())),
            (std::vector<std::string>{
                "Deneb -> Vega: turns 5-6 (2 seen), 12 ongoing",
                "Vega -> Deneb: turns 5-9 (4 seen), 12 ongoing",
                "Lyra -> Lyra: turn 6",
                "Lyra -> Vega: turns 9-12 (3 seen) ongoing",
            }));
  // A known turn without fire still gives one line, with the game's name converted from cp1251 to
  // UTF-8 and "turn" in the singular.
  GameTurns quiet{"\xD2\xF3\xEC\xE0\xED", "app/x/", {Turn(3, {"Vega"}, {})}};
  EXPECT_EQ(WarHistoryLines(ComputeHistory(quiet)),
            std::vector<std::string>{"No fire in 1 known turn of Туман"});
}

TEST(WarHistoryOrderTest, PairsStandBesideTheirReverses) {
  // Sorted by shooter: Deneb -> Vega, Lyra -> Lyra, Lyra -> Vega, Vega -> Deneb.
  const GameHistory history = ComputeHistory(Nebula());
  // Indices into history.pairs, which itself stays sorted: 3, Vega on Deneb, moves up behind its
  // reverse at 0. Lyra on Lyra is its own reverse and appears once.
  EXPECT_EQ(PairsBesideReverses(history), (std::vector<std::size_t>{0, 3, 1, 2}));
  EXPECT_TRUE(PairsBesideReverses(GameHistory{}).empty());
}

TEST(WarHistoryIntensityTest, EachKnownTurnOfAPeriodWeighsItsFire) {
  const GameHistory history = ComputeHistory(Nebula());
  // Turn 6 logged with two reports of Vega's fire (the heavier counts), turn 9 logged without
  // it; the other turns unknown to the log.
  GameFireLines fire;
  // Marks the turn as known to the log, apart from any fire in it. That is what lets turn 9 give 0
  // for Vega on Deneb, where turn 7 gives no value.
  fire.AddLoggedTurn(6);
  fire.AddReportLines(6, "vega", "deneb", 2);
  // The second report of the same fire: the result is the larger count, 5, and not the sum, 7.
  fire.AddReportLines(6, "Vega", "Deneb", 5);
  fire.AddLoggedTurn(9);
  fire.AddReportLines(9, "Lyra", "Vega", 1);
  // One list per pair, in the order of history.pairs, so index 3 is Vega on Deneb here as well.
  const auto weights = HistoryIntensities(history, fire);
  ASSERT_EQ(weights.size(), history.pairs.size());
  const std::vector<TurnIntensity>& vega_deneb = weights[3];
  // Periods 5-9 and 12: the known turns 5, 6, 7, 9 and 12, turn 8 never saved.
  ASSERT_EQ(vega_deneb.size(), 5u);
  // An empty optional means the log cannot tell, while 0 means the turn was logged and this fire
  // was not in it; the two must not be merged.
  const struct {
    std::int32_t turn;
    std::optional<std::int64_t> lines;
    const char* what;
  } expected[] = {{5, std::nullopt, "a turn the log does not know"},
                  {6, 5, "the report that records most, names in any case"},
                  {7, std::nullopt, "a turn without a logged report"},
                  {9, 0, "a logged turn without that fire"},
                  {12, std::nullopt, "the second period"}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(vega_deneb[i].turn, expected[i].turn) << expected[i].what;
    EXPECT_EQ(vega_deneb[i].lines, expected[i].lines) << expected[i].what;
  }
  EXPECT_EQ(weights[2].back().turn, 12) << "Lyra -> Vega over the unsaved turn 11";
  // The first entry is turn 9, whose one logged report gives Lyra's fire on Vega 1 line.
  EXPECT_EQ(weights[2][0].lines, std::optional<std::int64_t>(1));
}

}  // namespace
