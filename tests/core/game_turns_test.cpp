// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/game_turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/table/column_names.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/files.h"
#include "lib/str.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

using Fire = std::vector<std::pair<int, int>>;

// Writes the table out as a document and reads it back, checking on the way that the game's name
// survives. A failed check is reported but does not stop the calling test.
GameTurn Read(const SavedTable& table) {
  GameTurn turn;
  std::string game;
  EXPECT_TRUE(ReadGameTurn(ToLineList(WarTableLines(table)), turn, &game));
  EXPECT_EQ(game, table.game);
  return turn;
}

TEST(ReadGameTurnTest, NamesAndFireOfATable) {
  // The second Vega row and column never count; Deneb died but keeps its name as a column.
  const GameTurn turn =
      Read({"X", 7, {{"Vega", "-WW-"}, {"Deneb_RIP", "W---"}, {"Vega", "WWWW"}, {"Lyra", "-WwW"}}});
  EXPECT_EQ(turn.turn, 7);
  EXPECT_EQ(turn.columns, (std::vector<std::string>{"Vega", "Deneb", "Vega", "Lyra"}));
  // names keep "_RIP" as the rows write it while columns drop it; both have one entry per row, so
  // an index fits either.
  EXPECT_EQ(turn.names, (std::vector<std::string>{"Vega", "Deneb_RIP", "Vega", "Lyra"}));
  EXPECT_EQ(turn.rip, (std::vector<bool>{false, true, false, false}));
  // Pairs are (row, column) from 0. Vega's "-WW-" gives (0,1), as its second W falls in the
  // repeated Vega column; Deneb's "W---" gives (1,0); row 2 is skipped; Lyra's "-WwW" gives (3,1)
  // and (3,3).
  EXPECT_EQ(turn.fire, (Fire{{0, 1}, {1, 0}, {3, 1}, {3, 3}}));
  EXPECT_EQ(turn.ColumnOf("Vega"), 0);
  EXPECT_EQ(turn.ColumnOf("Lyra"), 3);
  EXPECT_EQ(turn.ColumnOf("Deneb_RIP"), -1) << "columns are named without _RIP";
  EXPECT_EQ(turn.ColumnOf("vega"), -1) << "letter case counts";
  EXPECT_TRUE(turn.Fires("Deneb", "Vega"));
  EXPECT_TRUE(turn.Fires("Lyra", "Lyra")) << "a race against itself";
  EXPECT_FALSE(turn.Fires("Vega", "Vega")) << "only the second Vega row fires on Vega";
  EXPECT_FALSE(turn.Fires("Lyra", "Vega")) << "the second Vega column does not count";
  EXPECT_FALSE(turn.Fires("Vega", "Altair")) << "no such race";
}

TEST(ReadGameTurnTest, MarksPastTheLastColumnAndOddSpacing) {
  LineList document = ToLineList(WarTableLines({"X", 3, {{"Vega", "--"}, {"Lyra", "--"}}}));
  // The mark of column c is word c + 2 however the blanks fall; a third mark has no column.
  document.Put(9, "  1  Vega    -    W   W");
  GameTurn turn;
  ASSERT_TRUE(ReadGameTurn(document, turn));
  // In "1 Vega - W W" the marks start at the third word: "-" belongs to column 0, the first W to
  // column 1, and the second W is dropped as there are two races.
  EXPECT_EQ(turn.fire, (Fire{{0, 1}}));
}

TEST(ReadGameTurnTest, NoTableOrNoBody) {
  GameTurn turn;
  // A value no table here holds, so a failed read that still wrote to turn would show.
  turn.turn = 99;
  EXPECT_FALSE(ReadGameTurn(ToLineList({"Races = 2", "GAME : X TURN = 5"}), turn));
  EXPECT_EQ(turn.turn, 99) << "left as it was";

  // One race of a short name: the rules are too short to be found, so the body is empty.
  std::string game;
  // An empty body is still a table: the read succeeds with the header's game and turn, and must
  // clear what the turn held of columns and fire.
  ASSERT_TRUE(ReadGameTurn(ToLineList(WarTableLines({"Y", 4, {{"Abc", "W"}}})), turn, &game));
  EXPECT_EQ(game, "Y");
  EXPECT_EQ(turn.turn, 4);
  EXPECT_TRUE(turn.columns.empty());
  EXPECT_TRUE(turn.fire.empty());
}

// The plain twin of the one-pass mark reading: word c + 2 of each first row, by WordView, on
// tables of every mark character, repeated names and irregular blanks.
TEST(ReadGameTurnTest, FireIsWhatWordViewReadsForEveryMark) {
  // The fixed seed gives the same tables on each run, so a failing round can be repeated.
  unsigned seed = 12345;
  // A linear congruential generator: the unsigned product wraps by definition, and the shift drops
  // the low bits, which repeat after short periods. The result runs from 0 to below - 1, so below
  // must not be 0.
  const auto next = [&seed](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  const char kMarks[] = {'W', '-', 'w', 'X'};
  // Up to seven rows drawn from five names make repeats common. "Deneb_RIP" and "Deneb" also
  // collide, since a column is named without "_RIP".
  const char* const kNames[] = {"Vega", "Lyra", "Deneb_RIP", "Deneb", "Zeta"};
  for (int round = 0; round < 200; ++round) {
    SavedTable table{"X", round, {}};
    const unsigned races = 1 + next(7);
    for (unsigned r = 0; r < races; ++r) {
      std::string marks;
      // The condition draws next(2) anew at each step, which matters just once, when c equals
      // races: a row gets either races marks or one more, and the extra mark has no column.
      for (unsigned c = 0; c < races + next(2); ++c) marks += kMarks[next(4)];
      table.rows.push_back({kNames[next(5)], marks});
    }
    LineList document = ToLineList(WarTableLines(table));
    if (races > 1) {
      // Doubled blanks in one row.
      std::string row(document[9]);
      // Doubles each blank from index 5 on. The step of 2 passes both the inserted blank and the
      // old one; a smaller step would find the old one again and never end.
      for (std::size_t at = row.find(' ', 5); at != std::string::npos; at = row.find(' ', at + 2)) {
        row.insert(at, " ");
      }
      document.Put(9, row);
    }
    GameTurn turn;
    ASSERT_TRUE(ReadGameTurn(document, turn));

    LineList rows;
    // A copy, because ExtractTableBody cuts the list down to the table's rows in place and takes
    // out the rule and heading.
    rows.Assign(document);
    std::string rule, heading;
    ExtractTableBody(rows, rule, heading);
    const std::vector<std::string> columns = ColumnNames(rows);
    Fire expected;
    for (std::size_t a = 0; a < rows.Count(); ++a) {
      for (std::size_t c = 0; c < rows.Count(); ++c) {
        // std::find stops at the first equal name, so this holds just for a name's first row: with
        // Vega, Lyra, Vega, row 2 finds position 0 and is left out.
        const bool first_row = std::find(columns.begin(), columns.end(), columns[a]) ==
                               columns.begin() + static_cast<std::ptrdiff_t>(a);
        const bool first_column = std::find(columns.begin(), columns.end(), columns[c]) ==
                                  columns.begin() + static_cast<std::ptrdiff_t>(c);
        // Words count from 1 and the row's number and name are the first two, so column 0 is word
        // 3.
        const auto word = static_cast<std::int32_t>(c + 3);
        if (first_row && first_column && WordView(kSpaceOnly, rows[a], word) == "W") {
          // Rows are walked in the outer loop and columns in the inner one, so expected comes out
          // sorted, and the comparison below checks the order of fire as well.
          expected.emplace_back(static_cast<int>(a), static_cast<int>(c));
        }
      }
    }
    EXPECT_EQ(turn.columns, columns) << "round " << round;
    EXPECT_EQ(turn.fire, expected) << "round " << round;
  }
}

// The turn numbers of game's known turns, in order.
std::vector<std::int32_t> TurnsOf(const GameTurns& game) {
  std::vector<std::int32_t> turns;
  for (const GameTurn& turn : game.turns) turns.push_back(turn.turn);
  return turns;
}

class ReadGameTurnsTest : public testing::Test {
 protected:
  void SetUp() override { app_ = scratch_.Path(); }
  // The file name is given apart from the table, so a test can make the two disagree.
  void Put(const std::string& folder, const std::string& name, const SavedTable& table) {
    std::filesystem::create_directories(app_ + folder);
    WriteFileWhole(app_ + folder + "/" + name, FileText(WarTableLines(table)));
  }

  ScratchFolder scratch_;
  std::string app_;
};

TEST_F(ReadGameTurnsTest, KnownTurnsAreTheGamesSavedTables) {
  const std::vector<SavedRow> rows = {{"Vega", "-W"}, {"Lyra", "--"}};
  // The "*" of the game's name becomes "_" in folder and file names, so the header inside the
  // table is what tells Big*Bang from Big_Bang.
  Put("Big_Bang", "t3(Big_Bang).txt", {"Big*Bang", 3, rows});
  Put("Big_Bang", "t12(Big_Bang).txt", {"Big*Bang", 12, rows});
  Put("Big_Bang", "t5(Big_Bang).txt", {"Big*Bang", 5, rows});
  Put("Big_Bang", "t-2(Big_Bang).txt", {"Big*Bang", -2, rows});
  // Each of these is passed over.
  Put("Big_Bang", "t6(Big_Bang).txt", {"Big_Bang", 6, rows});  // another game, same folder
  Put("Big_Bang", "t7(Big_Bang).txt", {"big*bang", 7, rows});  // a name differing in case
  Put("Big_Bang", "t8(Big_Bang).txt", {"Big*Bang", 9, rows});  // renamed from turn 9
  // The writer puts no leading zeros, so this is no name it gives, though the header is right.
  Put("Big_Bang", "t010(Big_Bang).txt", {"Big*Bang", 10, rows});
  Put("Big_Bang", "t11(Big_Bang).TXT", {"Big*Bang", 11, rows});
  Put("Big_Bang", "T13(Big_Bang).txt", {"Big*Bang", 13, rows});
  Put("Big_Bang", "copy of t14.txt", {"Big*Bang", 14, rows});
  WriteFileWhole(app_ + "Big_Bang/t4(Big_Bang).txt", "no table\r\n");
  WriteFileWhole(app_ + "Big_Bang/t4_5(Big_Bang).txt",
                 FileText({"Races = 2 Planets = 1 Size = 1", "GAME : Big Bang TURN = 5"}));
  // A folder under a table's name must be passed over, not opened as a file.
  std::filesystem::create_directories(app_ + "Big_Bang/t15(Big_Bang).txt");

  const GameTurns game = ReadGameTurns(app_, "Big*Bang");
  EXPECT_EQ(game.game, "Big*Bang");
  EXPECT_EQ(game.folder, app_ + "Big_Bang/");
  // Sorted by number, with the negative turn first; sorted by file name, t12 would come before t3.
  EXPECT_EQ(TurnsOf(game), (std::vector<std::int32_t>{-2, 3, 5, 12}));
  ASSERT_EQ(game.turns.size(), 4u);
  EXPECT_EQ(game.turns[1].fire, (Fire{{0, 1}}));
  // The same folder read for the other game gives just the table whose header names it.
  EXPECT_EQ(TurnsOf(ReadGameTurns(app_, "Big_Bang")), std::vector<std::int32_t>{6});
}

TEST_F(ReadGameTurnsTest, NoFolderNoTurns) {
  const GameTurns game = ReadGameTurns(app_, "Nebula");
  // The path is filled in even though no such folder exists, so an empty list of turns is the sign
  // that nothing was found.
  EXPECT_EQ(game.folder, app_ + "Nebula/");
  EXPECT_TRUE(game.turns.empty());
  // Even a missing program folder counts as no turns and is no error.
  EXPECT_TRUE(ReadGameTurns(app_ + "missing/", "Nebula").turns.empty());
}

TEST_F(ReadGameTurnsTest, PlainFileForTheGameFolderHoldsNoTurns) {
  WriteFileWhole(app_ + "Nebula", "");
  // A file in the folder's place cannot be listed, and that too must read as no turns and not
  // throw.
  EXPECT_TRUE(ReadGameTurns(app_, "Nebula").turns.empty());
}

// A game folder with tables, and files that look like tables but are no known turns.
void PutGame(const ScratchFolder& app) {
  std::filesystem::create_directories(app / "Orion");
  const auto put = [&](const std::string& file, const SavedTable& table) {
    app.Put("Orion/" + file, FileText(WarTableLines(table)));
  };
  put("t5(Orion).txt", {"Orion", 5, {{"A", "-W"}, {"B", "--"}}});
  put("t4(Orion).txt", {"Orion", 4, {{"A", "--"}, {"B", "W-"}}});
  // A table without races is a known turn all the same.
  put("t10(Orion).txt", {"Orion", 10, {}});
  put("t05(Orion).txt", {"Orion", 5, {}});   // not a name the writer gives
  put("t4_5(Orion).txt", {"Orion", 5, {}});  // a difference document's name
  put("t6(Orion).txt", {"orion", 6, {}});    // another game: case counts
  put("t7(Orion).txt", {"Orion", 8, {}});    // its header's turn differs from its name
  app.Put("Orion/t9(Orion).txt", "no table\r\n");
}

TEST(RecentGameTurnsTest, AllTurnsAreTakenByNameAndHeader) {
  ScratchFolder app;
  PutGame(app);
  const GameTurns game = ReadGameTurns(app.Path(), "Orion");
  EXPECT_EQ(game.game, "Orion");
  EXPECT_EQ(game.folder, app.Path() + "Orion/");
  EXPECT_EQ(TurnsOf(game), (std::vector<std::int32_t>{4, 5, 10}));
  // turns[0] is turn 4, where B's "W-" is row 1 firing on column 0.
  EXPECT_EQ(game.turns[0].fire, (Fire{{1, 0}}));
  EXPECT_TRUE(ReadGameTurns(app.Path(), "Lyra").turns.empty()) << "no game folder";
}

TEST(RecentGameTurnsTest, AreTheLastOfAllKnownTurns) {
  ScratchFolder app;
  PutGame(app);
  // The full reading is the yardstick: the recent turns must equal its tail, whatever shortcut
  // finds them.
  const std::vector<std::int32_t> all = TurnsOf(ReadGameTurns(app.Path(), "Orion"));
  // The limits fall before the first known turn, on each of 4, 5 and 10, in the gaps between them
  // and past the end. Turns 6, 7 and 9 have files that must not use up a place in the count.
  for (const std::int32_t up_to : {3, 4, 5, 6, 7, 9, 10, 11}) {
    std::vector<std::int32_t> known;
    std::copy_if(all.begin(), all.end(), std::back_inserter(known),
                 [up_to](std::int32_t turn) { return turn <= up_to; });
    // Runs from none to one more than the three known turns.
    for (std::size_t count = 0; count <= 4; ++count) {
      // min keeps the start from falling before the beginning when fewer turns are known than
      // asked for. Up to 7 with count 4, known is {4, 5} and both are expected; up to 10 with
      // count 2, {5, 10} is.
      const std::vector<std::int32_t> last(known.end() - std::min(count, known.size()),
                                           known.end());
      EXPECT_EQ(TurnsOf(ReadRecentGameTurns(app.Path(), "Orion", count, up_to)), last)
          << count << " turns up to " << up_to;
    }
  }
}

TEST(IndexOfTurnTest, FindsKnownTurnsOnly) {
  GameTurns game;
  game.turns.resize(2);
  game.turns[0].turn = 3;
  game.turns[1].turn = 5;
  // The answer is the position in turns, not the turn number; a number that falls between two
  // known turns gives nothing, not a neighbour.
  EXPECT_EQ(IndexOfTurn(game, 5), std::optional<std::size_t>(1));
  EXPECT_EQ(IndexOfTurn(game, 4), std::nullopt);
}

}  // namespace
