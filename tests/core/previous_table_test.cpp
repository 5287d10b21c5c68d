// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/previous_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

// The bytes of a saved table of the game and turn, with first_race in row 1 so that a test can
// tell by that name which table was found. An empty first_race leaves a table with a header and no
// rows.
std::string TableFile(const std::string& game, int turn, const std::string& first_race) {
  SavedTable table;
  table.game = game;
  table.turn = turn;
  if (!first_race.empty()) table.rows = {{first_race, "W-"}, {"Zeta", "--"}};
  return FileText(WarTableLines(table));
}

// Reads candidate k from candidates, noting k in read_indexes; false past the last.
ReadCandidate ReadFrom(const std::vector<std::vector<std::string>>& candidates,
                       std::vector<std::size_t>& read_indexes) {
  // The reader holds both vectors by reference, so they must outlive it; the tests keep them as
  // locals beside it.
  return [&candidates, &read_indexes](std::size_t k, LineList& document) {
    // An index past the end is how the search learns that the list is over; it isn't noted as
    // read.
    if (k >= candidates.size()) return false;
    read_indexes.push_back(k);
    document = ToLineList(candidates[k]);
    return true;
  };
}

// The first race of the previous table found beside chosen, or "" when none is found.
std::string FoundFirstRace(const ScratchFolder& folder, const std::string& chosen) {
  // Goes the way of the file search: the chosen table's own header gives the game and turn to look
  // back from, and the first row of what is found gives the name to compare.
  LineList document;
  document.LoadFromFile(folder / chosen);
  TableHeader header;
  EXPECT_TRUE(ReadTableHeader(document, header));
  LineList previous;
  // The search's failure becomes "", which the cases use as the expected value for no table.
  if (!FindPreviousTurnTable(folder / chosen, header, previous)) return "";
  std::string rule, heading;
  // Leaves only the body rows in previous, so that previous[0] below is the first race's row and
  // not a header line.
  ExtractTableBody(previous, rule, heading);
  std::int32_t number = 0;
  std::string name;
  ParseTableRow(previous[0], number, name);
  return name;
}

// Each case adds files beside a chosen table of game X, turn 5. Turn 4 is preferred; without it
// the highest earlier turn that has rows wins, and among equals the first in the listing. With
// turn 3 in B.txt, c.txt and A2.txt and turn 2 in a.txt, the answer is "Ant" from A2.txt.
TEST(FindPreviousTurnTableTest, FindsTheFirstTableOfTheTurnBeforeInTheFolder) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    std::string found;
  } cases[] = {
      {"the table one turn back", {{"t4(X).txt", TableFile("X", 4, "Vega")}}, "Vega"},
      {"none", {}, ""},
      {"another game, a game differing in case, a later turn are passed over",
       {{"b.txt", TableFile("Y", 4, "Other")},
        {"c.txt", TableFile("x", 4, "Case")},
        {"d.txt", TableFile("X", 6, "Later")}},
       ""},
      {"turn 4 not saved: the newest earlier turn, passing over the older and other games",
       {{"a.txt", TableFile("X", 2, "Older")},
        {"b.txt", TableFile("Y", 4, "Other")},
        {"c.txt", TableFile("X", 3, "Newest")},
        {"d.txt", TableFile("x", 4, "Case")}},
       "Newest"},
      {"several tables of the newest earlier turn: the first in the listing order",
       {{"B.txt", TableFile("X", 3, "Bee")},
        {"a.txt", TableFile("X", 2, "Older")},
        {"c.txt", TableFile("X", 3, "Sea")},
        {"A2.txt", TableFile("X", 3, "Ant")}},
       "Ant"},
      {"the newest earlier turn without rows is passed over for an older one with rows",
       {{"a.txt", TableFile("X", 2, "Older")}, {"b.txt", TableFile("X", 3, "")}},
       "Older"},
      {"a table without rows is passed over for the next",
       {{"a.txt", TableFile("X", 4, "")}, {"b.txt", TableFile("X", 4, "Second")}},
       "Second"},
      {"the first in name order without regard to case",
       {{"B.txt", TableFile("X", 4, "Bee")}, {"a.txt", TableFile("X", 4, "Ant")}},
       "Ant"},
      {"only .txt files count",
       {{"t4(X).rep", TableFile("X", 4, "Report")}, {"t4(X).TXT", TableFile("X", 4, "Upper")}},
       "Upper"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so that no table of an earlier case can be found.
    ScratchFolder folder;
    // The chosen table lies in the searched folder too. The case without other files shows that it
    // isn't taken for its own predecessor.
    folder.Put("t5(X).txt", TableFile("X", 5, "Now"));
    for (const auto& [name, bytes] : c.files) folder.Put(name, bytes);
    EXPECT_EQ(FoundFirstRace(folder, "t5(X).txt"), c.found) << c.what;
  }
}

// The search over candidates held in memory, as the comparison reads its list into the table
// view: what it leaves in the reading buffer, and the header it gives.
TEST(FindPreviousTurnTableTest, GivesTheHeaderAndLeavesTheBodyOfWhatItFound) {
  const std::vector<std::vector<std::string>> candidates = {
      WarTableLines({"X", 4, {}}),  // no rows: passed over
      WarTableLines({"X", 4, {{"Vega", "-W"}, {"Zeta", "--"}}, 70, 170}),
      WarTableLines({"X", 4, {{"Late", "--"}, {"Zeta", "--"}}}),
  };
  // Filled by the reader as the search goes, so it tells both the order of reading and where the
  // search stopped.
  std::vector<std::size_t> read_indexes;
  const ReadCandidate read = ReadFrom(candidates, read_indexes);
  TableHeader header;
  header.game = "X";
  // Turn 5 makes turn 4 the one directly before. Nothing can be newer than that, so the search may
  // end at index 1 without reading "Late".
  header.turn = 5;
  LineList document, previous;
  TableHeader found;
  ASSERT_TRUE(FindPreviousTurnTable(header, read, document, previous, found));
  EXPECT_EQ(read_indexes, (std::vector<std::size_t>{0, 1})) << "stops at the first found";
  // previous keeps the header lines with the rows, while document, the reading buffer, is cut down
  // to the two body rows checked below.
  EXPECT_EQ(previous.Count(), candidates[1].size()) << "the whole document";
  EXPECT_EQ(found.turn, 4);
  EXPECT_EQ(found.planets, 70) << "the found table's figures";
  EXPECT_EQ(found.size, 170);
  ASSERT_EQ(document.Count(), 2u) << "the body rows";
  // The row as it is written in a table: number, name, then the marks of "-W" set apart by spaces.
  EXPECT_EQ(document[0], "  1 Vega - W");

  // Now all three candidates are of the header's own turn, which is not earlier. The search runs
  // to the end, and the buffer holds candidate 2 uncut because no body was taken.
  header.turn = 4;
  EXPECT_FALSE(FindPreviousTurnTable(header, read, document, previous, found)) << "none earlier";
  EXPECT_EQ(document.Count(), candidates[2].size()) << "the last candidate as read";
}

// Over a gap the search reads every candidate, and the body it leaves is the found table's,
// not the last one read.
TEST(FindPreviousTurnTableTest, OverAGapReadsAllAndLeavesTheBodyOfTheNewest) {
  // From turn 10, with no turn 9, the best so far goes from turn 2 to the first turn 7. The second
  // turn 7 doesn't replace it, turn 8 has no rows, and turn 4 is older.
  const std::vector<std::vector<std::string>> candidates = {
      WarTableLines({"X", 2, {{"Old", "--"}, {"Zeta", "--"}}}),
      WarTableLines({"X", 7, {{"Vega", "-W"}, {"Zeta", "--"}}, 70, 170}),
      WarTableLines({"X", 7, {{"Second", "--"}, {"Zeta", "--"}}}),
      WarTableLines({"X", 8, {}}),  // no rows: passed over
      WarTableLines({"X", 4, {{"Late", "--"}, {"Zeta", "--"}}}),
  };
  std::vector<std::size_t> read_indexes;
  const ReadCandidate read = ReadFrom(candidates, read_indexes);
  TableHeader header;
  header.game = "X";
  // Leaves a gap: a turn 9 would end the search at once, but a turn 7 may still be beaten by a
  // later candidate.
  header.turn = 10;
  LineList document, previous;
  TableHeader found;
  ASSERT_TRUE(FindPreviousTurnTable(header, read, document, previous, found));
  EXPECT_EQ(read_indexes.size(), candidates.size()) << "no turn 9: every candidate read";
  EXPECT_EQ(found.turn, 7);
  EXPECT_EQ(found.planets, 70) << "the first table of turn 7";
  EXPECT_EQ(previous.Count(), candidates[1].size()) << "the whole document";
  // "Late" was read into document after the table of turn 7, so the search has to put the found
  // body back before it returns.
  ASSERT_EQ(document.Count(), 2u) << "the found table's body rows";
  EXPECT_EQ(document[0], "  1 Vega - W");
}

}  // namespace
