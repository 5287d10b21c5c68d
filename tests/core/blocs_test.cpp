// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/blocs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game/blocs_output.h"
#include "lib/cp1251.h"
#include "tests/core/game_turn_fixture.h"

using namespace tumult;

namespace {

using Names = std::vector<std::string>;

// Holds just the names of a bloc, so that a case can be written as nested braces whatever else
// Bloc carries.
struct ExpectedBloc {
  Names races, enemies;
};

std::vector<ExpectedBloc> Blocs(const BlocReading& reading) {
  std::vector<ExpectedBloc> blocs;
  for (const Bloc& bloc : reading.blocs) blocs.push_back({bloc.races, bloc.enemies});
  return blocs;
}

// Must stay in the same namespace as ExpectedBloc: EXPECT_EQ compares whole vectors, and the
// element comparison is found through the element's type. Both lists are compared in order, so the
// same races listed differently count as a mismatch.
bool operator==(const ExpectedBloc& a, const ExpectedBloc& b) {
  return a.races == b.races && a.enemies == b.enemies;
}

// GoogleTest finds this by argument type and prints a failed case as, for example, "{A B against
// C}" instead of raw bytes.
void PrintTo(const ExpectedBloc& bloc, std::ostream* out) {
  *out << "{";
  for (const std::string& race : bloc.races) *out << race << " ";
  *out << "against";
  for (const std::string& enemy : bloc.enemies) *out << " " << enemy;
  *out << "}";
}

const Names kRaces = {"A", "B", "C", "D", "E"};

TEST(InferBlocsTest, ReadsTheBattlesOfTheWindow) {
  // The cases together fix the rules. One shot between two races, in either direction, keeps them
  // out of a common bloc for the whole window. Sharing is judged pair by pair: with A and B on D,
  // and B and C on E, races A and C have no common enemy, so B ends up in two blocs. An enemy is
  // listed when at least two members fire on it, which is why D, hit by C alone, is left out of
  // the bloc A, B, C against E.
  const struct {
    const char* what;
    std::vector<TurnFacts> turns;  // the window is the default one ending with the last
    std::vector<ExpectedBloc> blocs;
  } cases[] = {
      {"two races fighting a common enemy",
       {{1, kRaces, {{"A", "C"}, {"B", "C"}}}},
       {{{"A", "B"}, {"C"}}}},
      {"the same two also firing on each other",
       {{1, kRaces, {{"A", "C"}, {"B", "C"}, {"B", "A"}}}},
       {}},
      {"hostile in one turn, side by side in another: hostile",
       {{1, kRaces, {{"A", "B"}}}, {2, kRaces, {{"A", "C"}, {"B", "C"}}}},
       {}},
      {"three races, only two pairs sharing an enemy: two blocs",
       {{1, kRaces, {{"A", "D"}, {"B", "D"}, {"B", "E"}, {"C", "E"}}}},
       {{{"A", "B"}, {"D"}}, {{"B", "C"}, {"E"}}}},
      {"a hostile pair splits three races into two blocs, each with its own enemies",
       {{1, kRaces, {{"A", "D"}, {"B", "D"}, {"C", "D"}, {"B", "E"}, {"C", "E"}, {"A", "C"}}}},
       {{{"A", "B"}, {"D"}}, {{"B", "C"}, {"D", "E"}}}},
      {"one enemy of three races, each also firing alone",
       {{1, kRaces, {{"A", "E"}, {"B", "E"}, {"C", "E"}, {"C", "D"}}}},
       {{{"A", "B", "C"}, {"E"}}}},
      {"a race firing on itself counts for nothing", {{1, kRaces, {{"A", "A"}, {"B", "B"}}}}, {}},
      {"races firing on themselves and on a common enemy",
       {{1, kRaces, {{"A", "A"}, {"B", "B"}, {"A", "C"}, {"B", "C"}}}},
       {{{"A", "B"}, {"C"}}}},
      {"an enemy shared only in different turns of the window",
       {{1, kRaces, {{"A", "C"}}}, {2, kRaces, {}}, {3, kRaces, {{"B", "C"}}}},
       {{{"A", "B"}, {"C"}}}},
      {"a war older than the window no longer counts",
       {{1, kRaces, {{"A", "C"}, {"B", "C"}}},
        {2, kRaces, {}},
        {3, kRaces, {}},
        {4, kRaces, {}},
        {5, kRaces, {}},
        {6, kRaces, {}}},
       {}},
      {"a hostility older than the window no longer counts",
       {{1, kRaces, {{"A", "B"}}},
        {2, kRaces, {{"A", "C"}}},
        {3, kRaces, {}},
        {4, kRaces, {}},
        {5, kRaces, {}},
        {6, kRaces, {{"B", "C"}}}},
       {{{"A", "B"}, {"C"}}}},
      {"a race gone from the last turn still counts; races follow the last turn's columns",
       {{1, {"Zed", "Amber", "Cobalt"}, {{"Zed", "Cobalt"}}},
        {2, {"Cobalt", "Amber"}, {{"Amber", "Cobalt"}}}},
       {{{"Amber", "Zed"}, {"Cobalt"}}}},
      {"a dead race keeps its name across turns",
       {{1, {"A", "B", "C"}, {{"A", "C"}}}, {2, {"A", "B", "C_RIP"}, {{"B", "C"}}}},
       {{{"A", "B"}, {"C"}}}},
      {"no fire, no blocs", {{1, kRaces, {}}}, {}},
  };
  // The two "older than the window" cases pin the default length from both sides. With turns 1 to
  // 6, fire from turn 1 must be ignored while A's shot of turn 2 must still count, so the window
  // is five known turns.
  for (const auto& c : cases) {
    // InferBlocs takes a position in game.turns, not a turn number, hence size() - 1 for the last
    // one.
    const GameTurns game = MakeGame(c.turns);
    EXPECT_EQ(Blocs(InferBlocs(game, game.turns.size() - 1)), c.blocs) << c.what;
  }
}

// The turn numbers have gaps on purpose. A window counts known turns backwards, so two turns
// ending with 9 are 7 and 9, not 8 and 9.
TEST(InferBlocsTest, TheWindowIsTheLastKnownTurnsUpToTheOneAsked) {
  const GameTurns game = MakeGame({{3, kRaces, {{"A", "C"}}},
                                   {4, kRaces, {{"B", "C"}}},
                                   {7, kRaces, {{"A", "B"}}},
                                   {9, kRaces, {}}});
  const struct {
    // Index into the four turns from 0: 3 means turn 9 and 1 means turn 4.
    std::size_t last;
    // A window longer than the known past is cut short: 50 yields all four turns, and 5 ending at
    // index 0 yields turn 3 alone.
    int window;
    std::vector<std::int32_t> turns;
    std::size_t blocs;
  } cases[] = {
      {3, 2, {7, 9}, 0},     // the hostility of turn 7 only
      {1, 2, {3, 4}, 1},     // ends with turn 4: A and B against C
      {3, 3, {4, 7, 9}, 0},  // A's fire of turn 3 left out, and A fired on B
      {1, 1, {4}, 0},        // one turn: only B fires
      {3, 50, {3, 4, 7, 9}, 0}, {0, 5, {3}, 0},
  };
  for (const auto& c : cases) {
    const BlocReading reading = InferBlocs(game, c.last, c.window);
    EXPECT_EQ(reading.turns, c.turns) << "ending at " << c.last << ", " << c.window << " turns";
    EXPECT_EQ(reading.blocs.size(), c.blocs) << "ending at " << c.last << ", " << c.window;
  }
  // Index 4 is one past the four turns and must give an empty reading rather than an access out of
  // range.
  EXPECT_TRUE(InferBlocs(game, 4).turns.empty()) << "past the known turns";
}

TEST(BlocsOutputTest, SaysTheBlocsAreInferred) {
  const std::string orcs = Utf8ToCp1251("Орки");
  const GameTurns game = MakeGame({{8, {"Deneb", "Lyra", "Vega", "Zeta", orcs}, {}},
                                   {12,
                                    {"Deneb", "Lyra", "Vega", "Zeta", orcs},
                                    {{"Vega", "Deneb"},
                                     {"Lyra", "Deneb"},
                                     {"Zeta", "Deneb"},
                                     {"Vega", orcs},
                                     {"Lyra", orcs}}}});
  const BlocReading reading = InferBlocs(game, 1);
  EXPECT_EQ(BlocReadingLines(reading),
            (Names{"Lyra, Vega and Zeta against Deneb and Орки (inferred from turns 8-12)"}));

  const nlohmann::json json = BlocReadingJson(game.game, reading);
  EXPECT_EQ(json["game"], "Nebula");
  EXPECT_EQ(json["turns"], nlohmann::json::array({8, 12}));
  EXPECT_EQ(json["inferred"], true);
  EXPECT_EQ(json["blocs"][0]["races"], nlohmann::json::array({"Lyra", "Vega", "Zeta"}));
  EXPECT_EQ(json["blocs"][0]["enemies"], nlohmann::json::array({"Deneb", "Орки"}));
  EXPECT_EQ(json["truncated"], false);

  EXPECT_EQ(BlocReadingLines(InferBlocs(game, 0)), (Names{"no blocs (inferred from turn 8)"}));
}

// One turn of the report that made the inference explode: "Target" fired on by all, and groups
// of three (G0a, G0b, G0c, ...) each firing around their triangle, so that any one race of each
// group makes a bloc: 3^groups blocs of as many races. Beside them, before or after them in the
// columns, `band` races ("H0", ...) side by side against "Other" alone: one larger bloc.
GameTurns TriangleGame(int groups, int band, bool band_first) {
  std::vector<std::string> triangle = {"Target"};
  Fire fire;
  for (int g = 0; g < groups; ++g) {
    const std::string group = "G" + std::to_string(g);
    for (const char* member : {"a", "b", "c"}) {
      triangle.push_back(group + member);
      fire.push_back({group + member, "Target"});
    }
    fire.push_back({group + "a", group + "b"});
    fire.push_back({group + "b", group + "c"});
    fire.push_back({group + "c", group + "a"});
  }
  std::vector<std::string> others = {"Other"};
  for (int h = 0; h < band; ++h) {
    others.push_back("H" + std::to_string(h));
    fire.push_back({others.back(), "Other"});
  }
  Names columns = band_first ? others : triangle;
  const Names& rest = band_first ? triangle : others;
  columns.insert(columns.end(), rest.begin(), rest.end());
  return MakeGame({{1, columns, fire}});
}

// The blocs of the triangles, in the columns' order: the choices of a, b or c in each group,
// the first group's choice the most significant.
std::vector<ExpectedBloc> TriangleBlocs(int groups, std::size_t count) {
  std::vector<ExpectedBloc> blocs;
  std::vector<int> choice(static_cast<std::size_t>(groups), 0);
  while (blocs.size() < count) {
    ExpectedBloc bloc{{}, {"Target"}};
    for (int g = 0; g < groups; ++g) {
      bloc.races.push_back("G" + std::to_string(g) + static_cast<char>('a' + choice[g]));
    }
    blocs.push_back(bloc);
    int g = groups - 1;
    while (g >= 0 && ++choice[g] == 3) choice[g--] = 0;
    if (g < 0) break;
  }
  return blocs;
}

// 3^7 = 2,187 blocs of seven and a bloc of eight found by the whole search: the eight and the
// first 999 of the seven are kept, in the columns' order.
TEST(InferBlocsTest, KeepsTheThousandLargest) {
  const GameTurns game = TriangleGame(7, 8, false);
  const BlocReading reading = InferBlocs(game, 0);
  EXPECT_TRUE(reading.truncated);
  std::vector<ExpectedBloc> expected = TriangleBlocs(7, kMaxBlocs - 1);
  expected.push_back({{"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7"}, {"Other"}});
  EXPECT_EQ(Blocs(reading), expected);

  const GameTurns few = TriangleGame(6, 0, false);  // 729 blocs: all of them
  const BlocReading whole = InferBlocs(few, 0);
  EXPECT_FALSE(whole.truncated);
  EXPECT_EQ(Blocs(whole), TriangleBlocs(6, 729));
}

// 3^15 blocs, 46 races besides the band of 16: the search stops at its bound and says so in
// every form; the larger bloc it met first is kept.
TEST(InferBlocsTest, StopsAtItsBoundAndSaysSo) {
  const GameTurns game = TriangleGame(15, 16, true);
  const BlocReading reading = InferBlocs(game, 0);
  EXPECT_TRUE(reading.truncated);
  ASSERT_EQ(reading.blocs.size(), kMaxBlocs);
  EXPECT_EQ(reading.blocs.front().races.size(), 16u) << "the band's bloc, first in the columns";
  EXPECT_EQ(reading.blocs.front().enemies, (Names{"Other"}));
  std::set<Names> seen;
  for (std::size_t i = 1; i < reading.blocs.size(); ++i) {
    const Bloc& bloc = reading.blocs[i];
    ASSERT_EQ(bloc.races.size(), 15u) << i;
    for (std::size_t g = 0; g < 15; ++g) {
      ASSERT_EQ(bloc.races[g].substr(0, bloc.races[g].size() - 1), "G" + std::to_string(g)) << i;
    }
    EXPECT_EQ(bloc.enemies, (Names{"Target"})) << i;
    EXPECT_TRUE(seen.insert(bloc.races).second) << "bloc " << i << " twice";
  }

  const Names lines = BlocReadingLines(reading);
  ASSERT_EQ(lines.size(), kMaxBlocs + 1);
  EXPECT_EQ(lines[0],
            "more than 1,000 blocs: the 1,000 largest found are shown (inferred from turn 1)");
  EXPECT_EQ(BlocReadingJson(game.game, reading)["truncated"], true);
  EXPECT_EQ(BlocReadingJson(game.game, reading)["blocs"].size(), kMaxBlocs);
}

}  // namespace
