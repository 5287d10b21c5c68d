#include "core/game/blocs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/blocs_output.h"
#include "lib/cp1251.h"
#include "tests/core/game_turn_fixture.h"

using namespace tumult;

namespace {

using Names = std::vector<std::string>;

struct ExpectedBloc {
  Names races, enemies;
};

std::vector<ExpectedBloc> Blocs(const BlocReading& reading) {
  std::vector<ExpectedBloc> blocs;
  for (const Bloc& bloc : reading.blocs) blocs.push_back({bloc.races, bloc.enemies});
  return blocs;
}

bool operator==(const ExpectedBloc& a, const ExpectedBloc& b) {
  return a.races == b.races && a.enemies == b.enemies;
}

void PrintTo(const ExpectedBloc& bloc, std::ostream* out) {
  *out << "{";
  for (const std::string& race : bloc.races) *out << race << " ";
  *out << "against";
  for (const std::string& enemy : bloc.enemies) *out << " " << enemy;
  *out << "}";
}

const Names kRaces = {"A", "B", "C", "D", "E"};

TEST(InferBlocsTest, ReadsTheBattlesOfTheWindow) {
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
  for (const auto& c : cases) {
    const GameTurns game = MakeGame(c.turns);
    EXPECT_EQ(Blocs(InferBlocs(game, game.turns.size() - 1)), c.blocs) << c.what;
  }
}

TEST(InferBlocsTest, TheWindowIsTheLastKnownTurnsUpToTheOneAsked) {
  const GameTurns game = MakeGame({{3, kRaces, {{"A", "C"}}},
                                   {4, kRaces, {{"B", "C"}}},
                                   {7, kRaces, {{"A", "B"}}},
                                   {9, kRaces, {}}});
  const struct {
    std::size_t last;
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

  EXPECT_EQ(BlocReadingLines(InferBlocs(game, 0)), (Names{"no blocs (inferred from turn 8)"}));
}

}  // namespace
