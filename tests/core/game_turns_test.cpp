#include "core/game_turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/recent_game_turns.h"
#include "tests/core/war_table_fixture.h"
#include "tests/lib/scratch_folder.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST(ReadGameTurnTest, ReadsNamesAndFireAsTheTableWritesThem) {
  // The second Vega row and the second Vega column do not count.
  const LineList document = ToLineList(
      WarTableLines({"Orion", 7, {{"Vega", "-WW"}, {"Orcs_RIP", "W--"}, {"Vega", "WWW"}}}));
  GameTurn turn;
  std::string game;
  ASSERT_TRUE(ReadGameTurn(document, turn, &game));
  EXPECT_EQ(game, "Orion");
  EXPECT_EQ(turn.turn, 7);
  EXPECT_EQ(turn.columns, (std::vector<std::string>{"Vega", "Orcs", "Vega"}));
  EXPECT_EQ(turn.names, (std::vector<std::string>{"Vega", "Orcs_RIP", "Vega"}));
  EXPECT_EQ(turn.rip, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(turn.fire, (Pairs{{0, 1}, {1, 0}}));
  EXPECT_TRUE(turn.Fires("Orcs", "Vega"));
  EXPECT_FALSE(turn.Fires("Vega", "Vega"));
  EXPECT_FALSE(turn.Fires("vega", "Orcs")) << "names compare byte for byte";
  EXPECT_EQ(turn.ColumnOf("Nobody"), -1);
}

TEST(ReadGameTurnTest, ATableWithoutRowsIsATurnWithoutFire) {
  GameTurn turn;
  ASSERT_TRUE(ReadGameTurn(ToLineList(WarTableLines({"Orion", 3, {}})), turn));
  EXPECT_EQ(turn.turn, 3);
  EXPECT_TRUE(turn.columns.empty() && turn.fire.empty());
  EXPECT_FALSE(ReadGameTurn(ToLineList({"no table", "at all"}), turn));
}

// A game folder with tables, and files that look like tables but are no known turns.
void PutGame(const ScratchFolder& app) {
  std::filesystem::create_directories(app / "Orion");
  const auto put = [&](const std::string& file, const SavedTable& table) {
    app.Put("Orion/" + file, FileText(WarTableLines(table)));
  };
  put("t5(Orion).txt", {"Orion", 5, {{"A", "-W"}, {"B", "--"}}});
  put("t4(Orion).txt", {"Orion", 4, {{"A", "--"}, {"B", "W-"}}});
  put("t10(Orion).txt", {"Orion", 10, {}});
  put("t05(Orion).txt", {"Orion", 5, {}});   // not a name the writer gives
  put("t4_5(Orion).txt", {"Orion", 5, {}});  // a difference document's name
  put("t6(Orion).txt", {"orion", 6, {}});    // another game: case counts
  put("t7(Orion).txt", {"Orion", 8, {}});    // its header's turn differs from its name
  app.Put("Orion/t9(Orion).txt", "no table\r\n");
}

std::vector<std::int32_t> TurnsOf(const GameTurns& game) {
  std::vector<std::int32_t> turns;
  for (const GameTurn& turn : game.turns) turns.push_back(turn.turn);
  return turns;
}

TEST(ReadGameTurnsTest, TakesTheGamesTablesByNameAndHeader) {
  ScratchFolder app;
  PutGame(app);
  const GameTurns game = ReadGameTurns(app.Path(), "Orion");
  EXPECT_EQ(game.game, "Orion");
  EXPECT_EQ(game.folder, app.Path() + "Orion/");
  EXPECT_EQ(TurnsOf(game), (std::vector<std::int32_t>{4, 5, 10}));
  EXPECT_EQ(game.turns[0].fire, (Pairs{{1, 0}}));
  EXPECT_TRUE(ReadGameTurns(app.Path(), "Lyra").turns.empty()) << "no game folder";
}

TEST(ReadGameTurnsTest, RecentTurnsAreTheLastOfAllKnownTurns) {
  ScratchFolder app;
  PutGame(app);
  const std::vector<std::int32_t> all = TurnsOf(ReadGameTurns(app.Path(), "Orion"));
  for (const std::int32_t up_to : {3, 4, 5, 6, 7, 9, 10, 11}) {
    std::vector<std::int32_t> known;
    std::copy_if(all.begin(), all.end(), std::back_inserter(known),
                 [up_to](std::int32_t turn) { return turn <= up_to; });
    for (std::size_t count = 0; count <= 4; ++count) {
      const std::vector<std::int32_t> last(known.end() - std::min(count, known.size()),
                                           known.end());
      EXPECT_EQ(TurnsOf(ReadRecentGameTurns(app.Path(), "Orion", count, up_to)), last)
          << count << " turns up to " << up_to;
    }
  }
}

}  // namespace
