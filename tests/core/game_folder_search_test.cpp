// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/game_folder_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game/game_context.h"
#include "core/game/game_turns.h"
#include "core/game/mark_explanation.h"
#include "core/program_folder.h"
#include "core/table/game_folder_save.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

namespace fs = std::filesystem;

// The turns of a game as they are saved: its own two races, at peace in turn 2, Vega<k> at war
// with Lyra<k> in turn 3, so a reader that took another game's tables shows other names.
SavedTable GameTable(const std::string& game, int k, int turn) {
  const std::string n = std::to_string(k);
  return {game, turn, {{"Vega" + n, turn >= 3 ? "-W" : "--"}, {"Lyra" + n, "--"}}};
}

std::string Save(const std::string& app, const std::string& game, int k, int turn) {
  return SaveInGameFolder(app, game, TableFileName(game, turn),
                          FileText(WarTableLines(GameTable(game, k, turn))));
}

// The numbered folder number of game's folder under app.
std::string Numbered(const std::string& app, const std::string& game, int number) {
  const std::string design = GameFolderPath(app, game);
  return design.substr(0, design.size() - 1) + " (" + std::to_string(number) + ")/";
}

std::vector<std::int32_t> TurnsOf(const GameTurns& game) {
  std::vector<std::int32_t> turns;
  for (const GameTurn& turn : game.turns) turns.push_back(turn.turn);
  return turns;
}

TEST(GameFolderSearchTest, CollidingGamesEachKeepTheirOwnTables) {
  struct Case {
    const char* what;
    std::vector<std::string> games;  // in the order they are first saved; all of one folder name
  };
  const Case cases[] = {
      {"a colon and an underscore", {"Sky:1", "Sky_1"}},
      {"the underscore first", {"Sky_1", "Sky:1"}},
      {"every unfit character", {"a/b", "a_b", "a\\b", "a*b", "a?b"}},
      {"dots only and control characters", {"..", "\x01\x02"}},
      {"control characters first", {"\x01\x02", ".."}},
  };
  for (const Case& c : cases) {
    ScratchFolder scratch;
    const std::string& app = scratch.Path();
    std::vector<std::string> folders;
    // Each game's turns 2 and 3 in turn, so each turn-3 table has the same file name.
    for (int turn : {2, 3}) {
      for (std::size_t k = 0; k < c.games.size(); ++k) {
        const std::string& game = c.games[k];
        const std::string path = Save(app, game, static_cast<int>(k), turn);
        const std::string folder =
            k == 0 ? GameFolderPath(app, game) : Numbered(app, game, static_cast<int>(k) + 1);
        EXPECT_EQ(path, folder + TableFileName(game, turn)) << c.what << ": game " << k;
      }
    }
    // A later turn, saved in the opposite order, joins each game's own tables.
    for (std::size_t k = c.games.size(); k-- > 0;) Save(app, c.games[k], static_cast<int>(k), 4);

    for (std::size_t k = 0; k < c.games.size(); ++k) {
      const std::string& game = c.games[k];
      const std::string n = std::to_string(k);
      const std::string what = std::string(c.what) + ": game " + n;
      const std::string folder = FindGameFolder(app, game);
      EXPECT_EQ(folder,
                k == 0 ? GameFolderPath(app, game) : Numbered(app, game, static_cast<int>(k) + 1))
          << what;

      // What history, blocs and news read.
      const GameContext context = ReadGameContext(app, game, 3);
      EXPECT_EQ(context.turns.folder, folder) << what;
      ASSERT_EQ(TurnsOf(context.turns), (std::vector<std::int32_t>{2, 3})) << what;
      EXPECT_EQ(context.turns.turns[1].columns, (std::vector<std::string>{"Vega" + n, "Lyra" + n}))
          << what;
      ASSERT_EQ(context.history.pairs.size(), 1u) << what;
      EXPECT_EQ(context.history.pairs[0].shooter, "Vega" + n) << what;
      std::string news;
      for (const std::string& line : context.news_lines) news += line + "\n";
      EXPECT_NE(news.find("Vega" + n), std::string::npos) << what << ": " << news;
      EXPECT_EQ(TurnsOf(ReadGameTurns(app, game)), (std::vector<std::int32_t>{2, 3, 4})) << what;

      // What explain reads.
      const MarkExplanation mark = ExplainMark(app, game, 3, "vega" + n, "lyra" + n);
      EXPECT_TRUE(mark.table_saved) << what;
      EXPECT_EQ(mark.mark, "W") << what;
      EXPECT_EQ(mark.shooter, "Vega" + n) << what << ": named as its table names it";
      EXPECT_EQ(ExplainMark(app, game, 3, "Lyra" + n, "Vega" + n).mark, "-") << what;
    }
  }
}

// Tables written in the document layout straight into a folder, as a player copies them.
class HandMadeFoldersTest : public testing::Test {
 protected:
  void Put(const std::string& folder, const SavedTable& table) {
    fs::create_directories(app_ + folder);
    WriteFileWhole(app_ + folder + "/" + TableFileName(table.game, table.turn),
                   FileText(WarTableLines(table)));
  }

  ScratchFolder scratch_;
  const std::string& app_ = scratch_.Path();
};

TEST_F(HandMadeFoldersTest, ACopiedFolderIsFoundByItsTables) {
  Put("Sky_1", GameTable("Sky_1", 0, 5));
  Put("Sky_1 (7)", GameTable("Sky:1", 1, 5));  // copied from another program folder
  EXPECT_EQ(FindGameFolder(app_, "Sky_1"), app_ + "Sky_1/");
  EXPECT_EQ(FindGameFolder(app_, "Sky:1"), app_ + "Sky_1 (7)/");
  EXPECT_EQ(ChooseGameFolder(app_, "Sky:1", "t6(Sky_1).txt"), app_ + "Sky_1 (7)/");
  EXPECT_EQ(TurnsOf(ReadGameTurns(app_, "Sky:1")), std::vector<std::int32_t>{5});
  EXPECT_EQ(ChooseGameFolder(app_, "Sky?1", "t5(Sky_1).txt"), app_ + "Sky_1 (2)/")
      << "a third game takes the first number free";

  // A folder whose name is written otherwise is no numbered folder of the game.
  for (const char* folder : {"Sky_1 (02)", "Sky_1 (1)", "Sky_1 (x)", "Sky_1(3)", "Sky_1 (3"}) {
    Put(folder, GameTable("Sky*1", 2, 5));
    EXPECT_EQ(FindGameFolder(app_, "Sky*1"), app_ + "Sky_1/") << folder;
    fs::remove_all(app_ + folder);
  }
  // The game's own folder goes on even when the design's folder is gone.
  fs::remove_all(app_ + "Sky_1");
  EXPECT_EQ(FindGameFolder(app_, "Sky:1"), app_ + "Sky_1 (7)/");
  EXPECT_EQ(ChooseGameFolder(app_, "Sky_1", "t6(Sky_1).txt"), app_ + "Sky_1/");
}

TEST_F(HandMadeFoldersTest, AFolderWithoutTablesIsFreeToTake) {
  fs::create_directories(app_ + "Sky_1");
  WriteFileWhole(app_ + "Sky_1/t4_5(Sky_1).txt", "no table\r\n");
  WriteFileWhole(app_ + "Sky_1/t5(Sky_1).txt", "no table\r\n");
  EXPECT_EQ(ChooseGameFolder(app_, "Sky:1", "t6(Sky_1).txt"), app_ + "Sky_1/");

  Put("Sky_1", GameTable("Sky_1", 0, 6));
  fs::create_directories(app_ + "Sky_1 (2)");
  Put("Sky_1 (3)", GameTable("Sky*1", 1, 6));
  EXPECT_EQ(ChooseGameFolder(app_, "Sky:1", "t6(Sky_1).txt"), app_ + "Sky_1 (2)/");
  fs::remove_all(app_ + "Sky_1 (2)");
  EXPECT_EQ(ChooseGameFolder(app_, "Sky:1", "t6(Sky_1).txt"), app_ + "Sky_1 (2)/")
      << "a number no folder has";
  Put("Sky_1 (2)", GameTable("Sky?1", 1, 6));
  EXPECT_EQ(ChooseGameFolder(app_, "Sky:1", "t6(Sky_1).txt"), app_ + "Sky_1 (4)/");
}

TEST_F(HandMadeFoldersTest, TheGameLineTellsTheFolder) {
  // The header reader takes the row "  2 MyGame - W" for a later game line ("W"): the folder's
  // game is its first game line's, so a game with such a race keeps one folder.
  Put("Orion", {"Orion", 5, {{"Alpha", "--"}, {"MyGame", "-W"}}});
  EXPECT_EQ(ChooseGameFolder(app_, "Orion", "t6(Orion).txt"), app_ + "Orion/");
  EXPECT_EQ(ChooseGameFolder(app_, "Orion", "t5(Orion).txt"), app_ + "Orion/");
  // A game whose name the words of the game line would cut.
  Put("Sky_1", GameTable("Sky:1", 0, 5));
  EXPECT_EQ(ChooseGameFolder(app_, "Sky:1", "t6(Sky_1).txt"), app_ + "Sky_1/");
  EXPECT_EQ(ChooseGameFolder(app_, "Sky", "t6(Sky).txt"), app_ + "Sky/");
  EXPECT_EQ(ChooseGameFolder(app_, "Sky_1", "t5(Sky_1).txt"), app_ + "Sky_1 (2)/");
}

TEST_F(HandMadeFoldersTest, TablesOfTwoGamesLeftInOneFolder) {
  // As an earlier version saved Sky_1 and then Sky:1: the folder is the first table's game's.
  Put("Sky_1", GameTable("Sky_1", 0, 1));
  Put("Sky_1", GameTable("Sky:1", 1, 2));
  EXPECT_EQ(TurnsOf(ReadGameTurns(app_, "Sky_1")), std::vector<std::int32_t>{1});
  EXPECT_EQ(TurnsOf(ReadGameTurns(app_, "Sky:1")), std::vector<std::int32_t>{2})
      << "read beside the other game's, as before";
  EXPECT_EQ(ExplainMark(app_, "Sky:1", 2, "Vega1", "Lyra1").shooter, "Vega1");
  EXPECT_FALSE(ExplainMark(app_, "Sky_1", 2, "Vega1", "Lyra1").table_saved)
      << "the table of turn 2 beside Sky_1's is Sky:1's";
  EXPECT_FALSE(ExplainMark(app_, "Sky?1", 1, "Vega0", "Lyra0").table_saved) << "never saved";

  const std::string other = Slurp(app_ + "Sky_1/t2(Sky_1).txt");
  EXPECT_THROW(Save(app_, "Sky_1", 0, 2), FileError) << "it would replace Sky:1's table";
  EXPECT_EQ(Slurp(app_ + "Sky_1/t2(Sky_1).txt"), other);
  EXPECT_EQ(Save(app_, "Sky_1", 0, 1), app_ + "Sky_1/t1(Sky_1).txt") << "its own table again";
  EXPECT_EQ(Save(app_, "Sky_1", 0, 3), app_ + "Sky_1/t3(Sky_1).txt");
  EXPECT_EQ(Save(app_, "Sky:1", 1, 3), app_ + "Sky_1 (2)/t3(Sky_1).txt");
  EXPECT_EQ(TurnsOf(ReadGameTurns(app_, "Sky_1")), (std::vector<std::int32_t>{1, 3}));
}

TEST(TableFileNameTurnTest, IsTheTurnAsTheWriterWritesIt) {
  struct Case {
    const char* file;
    bool table;
    std::int32_t turn;
  };
  const Case cases[] = {
      {"t3(Sky_1).txt", true, 3},           {"t-2(Sky_1).txt", true, -2},
      {"t0(Sky_1).txt", true, 0},           {"t03(Sky_1).txt", false, 0},
      {"t+3(Sky_1).txt", false, 0},         {"t2_3(Sky_1).txt", false, 0},
      {"t(Sky_1).txt", false, 0},           {"t3(Sky_1).TXT", false, 0},
      {"T3(Sky_1).txt", false, 0},          {"t3(Sky_2).txt", false, 0},
      {"t9999999999(Sky_1).txt", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t turn = 0;
    EXPECT_EQ(TurnOfTableFileName(c.file, "Sky_1", turn), c.table) << c.file;
    if (c.table) {
      EXPECT_EQ(turn, c.turn) << c.file;
    }
  }
}

}  // namespace
