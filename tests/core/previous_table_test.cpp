#include "core/table/previous_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

std::string TableFile(const std::string& game, int turn, const std::string& first_race) {
  SavedTable table;
  table.game = game;
  table.turn = turn;
  if (!first_race.empty()) table.rows = {{first_race, "W-"}, {"Zeta", "--"}};
  return FileText(WarTableLines(table));
}

// The first race of the previous table found beside chosen, or "" when none is found.
std::string FoundFirstRace(const ScratchFolder& folder, const std::string& chosen) {
  LineList document;
  document.LoadFromFile(folder / chosen);
  TableHeader header;
  EXPECT_TRUE(ReadTableHeader(document, header));
  LineList previous;
  if (!FindPreviousTurnTable(folder / chosen, header, previous)) return "";
  std::string rule, heading;
  ExtractTableBody(previous, rule, heading);
  std::int32_t number = 0;
  std::string name;
  ParseTableRow(previous[0], number, name);
  return name;
}

TEST(FindPreviousTurnTableTest, FindsAsTheComparisonFinds) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    std::string found;
  } cases[] = {
      {"the table one turn back", {{"t4(X).txt", TableFile("X", 4, "Vega")}}, "Vega"},
      {"none", {}, ""},
      {"two turns back, another game, a game differing in case are passed over",
       {{"a.txt", TableFile("X", 3, "Old")},
        {"b.txt", TableFile("Y", 4, "Other")},
        {"c.txt", TableFile("x", 4, "Case")}},
       ""},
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
    ScratchFolder folder;
    folder.Put("t5(X).txt", TableFile("X", 5, "Now"));
    for (const auto& [name, bytes] : c.files) folder.Put(name, bytes);
    EXPECT_EQ(FoundFirstRace(folder, "t5(X).txt"), c.found) << c.what;
  }
}

}  // namespace
