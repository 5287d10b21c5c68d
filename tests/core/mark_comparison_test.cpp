// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/mark_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table/table_reader.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

// Position by position, W stands for a mark that is new and a dash for one that is gone. The
// result is as long as the longer input and blank past the end of the shorter, so the last W of "W
// - W" against "- -" is not reported. If either input is empty, so is the result.
TEST(CompareMarksTest, MarksWhatChanged) {
  const struct {
    const char* what;
    const char* current;
    const char* previous;
    std::string difference;
  } cases[] = {
      {"nothing changed", "- W -", "- W -", "     "},
      {"W new and W gone", "- - W - -", "- - - - W", "    W   -"},
      {"previous shorter", "W - W", "- -", "W    "},
      {"current shorter", "- -", "W - W", "-    "},
      {"other character than W counts as gone", "? -", "W -", "-  "},
      {"current empty", "", "- W", ""},
      {"previous empty", "- W", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareMarks(c.current, c.previous), c.difference) << c.what;
  }
}

TEST(CompareMarksTest, NoCapAt255Characters) {
  // 130 races: marks of 259 characters, a change in the last column.
  std::string previous(259, '-');
  for (std::size_t i = 1; i < previous.size(); i += 2) previous[i] = ' ';
  std::string current = previous;
  // 130 marks with 129 blanks between them make 259 characters, so index 258 is the last race's
  // mark.
  current[258] = 'W';
  const std::string difference = CompareMarks(current, previous);
  EXPECT_EQ(difference, std::string(258, ' ') + "W");
}

// The body rows of table, as the comparison reads them.
LineList BodyRows(const SavedTable& table) { return TableBody(ToLineList(WarTableLines(table))); }

// When a race joins, the columns shift and marks are matched by race: Bravo's W against Delta
// moves from index 2 to 3 and gives no line, while Cobra's new W against Alpha does. The number is
// the row's place in the current table, so Cobra stays 003 when Bravo is left out.
TEST(ChangedRaceLinesTest, ListsTheRacesWhoseMarksChanged) {
  const struct {
    const char* what;
    SavedTable previous, current;
    int width;
    // In the last case the second Alpha expects W in the first column although its own marks are
    // "-W-", because the name leads to the first Alpha row.
    std::vector<std::string> lines;
  } cases[] = {
      {"same roster: by position, unchanged races left out",
       {"X", 4, {{"Alpha", "---"}, {"Bravo", "---"}, {"Cobra", "W-W"}}},
       {"X", 5, {{"Alpha", "-W-"}, {"Bravo", "---"}, {"Cobra", "W--"}}},
       5,
       {"001 Alpha   W  ", "003 Cobra     -"}},
      {"a race joins: followed by name, the new race new in the game",
       {"X", 4, {{"Bravo", "--W"}, {"Cobra", "---"}, {"Delta", "W--"}}},
       {"X", 5, {{"Alpha", "----"}, {"Bravo", "---W"}, {"Cobra", "W---"}, {"Delta", "-W--"}}},
       5,
       {"003 Cobra W      "}},
      {"a _RIP race and a race without previous row are passed over; the name padded to width",
       {"X", 4, {{"Alpha", "--"}, {"Dead_RIP", "--"}}},
       {"X", 5, {{"Alpha", "W-W"}, {"Cobra", "WWW"}, {"Dead_RIP", "WWW"}}},
       8,
       {"001 Alpha    W   W"}},
      {"two rows of one name both take the first",
       {"X", 4, {{"Alpha", "---"}, {"Alpha", "---"}, {"Bravo", "---"}}},
       {"X", 5, {{"Alpha", "W--"}, {"Alpha", "-W-"}, {"Bravo", "---"}}},
       5,
       {"001 Alpha W    ", "002 Alpha W    "}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChangedRaceLines(BodyRows(c.current), BodyRows(c.previous), c.width), c.lines)
        << c.what;
  }
}

}  // namespace
