/*
 * Checks which saved tables of a game folder count as its known turns, and that the reader of
 * recent turns agrees with the reader of all. A fixture folder mixes tables that count with files
 * that fail by name or by header. The first test pins the full list to literal values; the second
 * cuts that list down itself for many limits and counts and expects the short reading to give the
 * same turns. The second test therefore leans on the first.
 */
#include "core/game/recent_game_turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_turns.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// A game folder with tables, and files that look like tables but are no known turns.
void PutGame(const ScratchFolder& app) {
  std::filesystem::create_directories(app / "Orion");
  const auto put = [&](const std::string& file, const SavedTable& table) {
    app.Put("Orion/" + file, FileText(WarTableLines(table)));
  };
  put("t5(Orion).txt", {"Orion", 5, {{"A", "-W"}, {"B", "--"}}});
  put("t4(Orion).txt", {"Orion", 4, {{"A", "--"}, {"B", "W-"}}});
  // No rows, yet still a known turn. By name t10 would sort before t4, so its place at the end
  // shows that the turns are ordered by number.
  put("t10(Orion).txt", {"Orion", 10, {}});
  put("t05(Orion).txt", {"Orion", 5, {}});   // not a name the writer gives
  put("t4_5(Orion).txt", {"Orion", 5, {}});  // a difference document's name
  put("t6(Orion).txt", {"orion", 6, {}});    // another game: case counts
  put("t7(Orion).txt", {"Orion", 8, {}});    // its header's turn differs from its name
  // The name is right but there is no table header inside, so the name alone must not make it a
  // turn.
  app.Put("Orion/t9(Orion).txt", "no table\r\n");
}

std::vector<std::int32_t> TurnsOf(const GameTurns& game) {
  std::vector<std::int32_t> turns;
  for (const GameTurn& turn : game.turns) turns.push_back(turn.turn);
  return turns;
}

TEST(RecentGameTurnsTest, AllTurnsAreTakenByNameAndHeader) {
  ScratchFolder app;
  PutGame(app);
  const GameTurns game = ReadGameTurns(app.Path(), "Orion");
  EXPECT_EQ(game.game, "Orion");
  EXPECT_EQ(game.folder, app.Path() + "Orion/");
  EXPECT_EQ(TurnsOf(game), (std::vector<std::int32_t>{4, 5, 10}));
  // Turn 4 has "W-" in its second row: row 1, column 0, both counted from 0.
  EXPECT_EQ(game.turns[0].fire, (Pairs{{1, 0}}));
  EXPECT_TRUE(ReadGameTurns(app.Path(), "Lyra").turns.empty()) << "no game folder";
}

TEST(RecentGameTurnsTest, AreTheLastOfAllKnownTurns) {
  ScratchFolder app;
  PutGame(app);
  const std::vector<std::int32_t> all = TurnsOf(ReadGameTurns(app.Path(), "Orion"));
  // Limits below, at, between and beyond the known 4, 5 and 10. Up to 9 the known turns are 4 and
  // 5, so a count of 1 expects 5 alone.
  for (const std::int32_t up_to : {3, 4, 5, 6, 7, 9, 10, 11}) {
    std::vector<std::int32_t> known;
    std::copy_if(all.begin(), all.end(), std::back_inserter(known),
                 [up_to](std::int32_t turn) { return turn <= up_to; });
    // Runs from no turns to one more than the three there are.
    for (std::size_t count = 0; count <= 4; ++count) {
      // The min keeps the start from falling before the first known turn when more are asked for
      // than exist.
      const std::vector<std::int32_t> last(known.end() - std::min(count, known.size()),
                                           known.end());
      EXPECT_EQ(TurnsOf(ReadRecentGameTurns(app.Path(), "Orion", count, up_to)), last)
          << count << " turns up to " << up_to;
    }
  }
}

}  // namespace
