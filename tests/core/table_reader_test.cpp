// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/table_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/table/race_row_index.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

// Copies the rows into strings so that a whole list can be compared at once, with its length and
// order.
std::vector<std::string> Lines(const LineList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.emplace_back(list[i]);
  return lines;
}

// The marks are given without blanks here; in the table lines they stand apart, as in "- W -".
const SavedTable kThreeRaces = {"X", 5, {{"A", "-W-"}, {"B", "W-W"}, {"C", "---"}}, 60, 150};

TEST(ReadTableHeaderTest, WellFormedTable) {
  TableHeader header;
  EXPECT_TRUE(ReadTableHeader(ToLineList(WarTableLines(kThreeRaces)), header));
  EXPECT_EQ(header.game, "X");
  EXPECT_EQ(header.turn, 5);
  EXPECT_EQ(header.races, 3);
  EXPECT_EQ(header.planets, 60);
  EXPECT_EQ(header.size, 150);
}

TEST(ReadTableHeaderTest, EmptyListResetsEverything) {
  // Filled with other values first, so that a field the reader leaves alone shows up. The turn
  // goes back to -1 and not 0, because 0 can also come from a word that is no number.
  TableHeader header{"old", 9, 1, 2, 3};
  EXPECT_FALSE(ReadTableHeader(LineList(), header));
  EXPECT_EQ(header.game, "");
  EXPECT_EQ(header.turn, -1);
  EXPECT_EQ(header.races, 0);
  EXPECT_EQ(header.planets, 0);
  EXPECT_EQ(header.size, 0);
}

// The field what also becomes part of the test's name, so it may hold only letters, digits and
// underscores and must differ from case to case.
struct HeaderCase {
  const char* what;
  std::vector<std::string> lines;
  bool result;
  std::string game;
  int turn, races, planets, size;
};

// GoogleTest finds this function through the type's namespace and prints the case by its label
// instead of its raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.what; }

class ReadTableHeaderCases : public testing::TestWithParam<HeaderCase> {};

TEST_P(ReadTableHeaderCases, Reads) {
  const HeaderCase& c = GetParam();
  TableHeader header;
  EXPECT_EQ(ReadTableHeader(ToLineList(c.lines), header), c.result) << "result";
  EXPECT_EQ(header.game, c.game) << "game";
  EXPECT_EQ(header.turn, c.turn) << "turn";
  EXPECT_EQ(header.races, c.races) << "races";
  EXPECT_EQ(header.planets, c.planets) << "planets";
  EXPECT_EQ(header.size, c.size) << "size";
}

// A line in the writer's own form gives its game whole. Otherwise the line is split at blanks,
// colons and equals signs, and word 4 serves as both game and turn: in "Game : Big Bang Turn = 5"
// that is "Turn", read as turn 0. Numbers are read as far as they go, 12a as 12, and $ marks
// hexadecimal, so $10 is 16. Once a game line has given a whole number the result stays true,
// whatever later lines do to the fields.
INSTANTIATE_TEST_SUITE_P(
    Quirks, ReadTableHeaderCases,
    testing::Values(
        HeaderCase{"FiguresAfterGameLineNotRead",
                   {"Game : X Turn = 5", "Races = 3 Planets = 60 Size = 150"},
                   true,
                   "X",
                   5,
                   0,
                   0,
                   0},
        HeaderCase{"LastFiguresLineAboveGameLineCounts",
                   {"Races = 1 Planets = 2 Size = 3", "  Races = 4 Planets = 5 Size = 6  ",
                    "Game : X Turn = 5"},
                   true,
                   "X",
                   5,
                   4,
                   5,
                   6},
        HeaderCase{"FailedFiguresTakenAsTheyCome",
                   {"Races = 12a Planets = none", "Game : X Turn = $10"},
                   true,
                   "X",
                   16,
                   12,
                   0,
                   0},
        HeaderCase{"TurnWordNotWhole", {"Game : X Turn = 5a"}, false, "5a", 5, 0, 0, 0},
        HeaderCase{"GameNameWithBlankShiftsWords",
                   {"Game : Big Bang Turn = 5"},
                   false,
                   "Turn",
                   0,
                   0,
                   0,
                   0},
        HeaderCase{"LaterGameLineOverwritesResultStaysTrue",
                   {"Game : X Turn = 5", "Game : Y Turn = 5a"},
                   true,
                   "5a",
                   5,
                   0,
                   0,
                   0},
        HeaderCase{
            "GameLineWithoutWord4KeepsTurn", {"Game : X Turn = 5", "Gamer"}, true, "", 5, 0, 0, 0},
        // The writer's own line gives its game whole, where the words of the line cut it.
        HeaderCase{"WrittenLineKeepsAColon", {"Game : Sky:1 Turn = 3"}, true, "Sky:1", 3, 0, 0, 0},
        HeaderCase{"WrittenLineKeepsEquals", {"Game : a=b Turn = 3"}, true, "a=b", 3, 0, 0, 0},
        HeaderCase{"WrittenLineKeepsAnEdgeColon", {"Game : :x Turn = 3"}, true, ":x", 3, 0, 0, 0},
        HeaderCase{"DifferenceDocumentIsNoTable",
                   {"Races = 3 Planets = 60 Size = 150", "GAME : X TURN = 5"},
                   false,
                   "",
                   -1,
                   3,
                   60,
                   150}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.what; });

TEST(ReadTableHeaderTest, BodyRowNamedWithGameIsReadAsGameLine) {
  // Row "  2 MyGame - W": word 4 is the second mark, no number.
  TableHeader header;
  EXPECT_TRUE(ReadTableHeader(
      ToLineList(WarTableLines({"X", 5, {{"Alpha", "--"}, {"MyGame", "-W"}}})), header));
  // The real game line was read earlier and made the result true; the row below it then overwrote
  // both fields.
  EXPECT_EQ(header.game, "W");
  EXPECT_EQ(header.turn, 0);

  // In a table of one race the row has no word 4: game empties, turn stays.
  EXPECT_TRUE(ReadTableHeader(ToLineList(WarTableLines({"X", 5, {{"Gamer", "-"}}})), header));
  EXPECT_EQ(header.game, "");
  // The 5 is from the real game line, as the row has only the three words 1, Gamer and the mark.
  EXPECT_EQ(header.turn, 5);
}

TEST(ExtractTableBodyTest, WellFormedTable) {
  const std::vector<std::string> document = WarTableLines(kThreeRaces);
  LineList list = ToLineList(document);
  // Starting from "old" shows that both strings are written and not just left as they were.
  std::string rule = "old", heading = "old";
  ExtractTableBody(list, rule, heading);
  EXPECT_EQ(rule, "==============") << "rule";
  EXPECT_EQ(heading, " N  Race 1 2 3") << "heading";
  // The list is changed in place: only the rows between the rules are left, with their numbers and
  // padding.
  EXPECT_EQ(Lines(list),
            (std::vector<std::string>{"  1 A    - W -", "  2 B    W - W", "  3 C    - - -"}));
  // The extracted rows are what the row search works on; it returns the marks alone, without
  // number, name or padding.
  EXPECT_EQ(FindRaceRow(list, "B"), "W - W");
}

struct BodyCase {
  const char* what;
  std::vector<std::string> lines;
  std::string rule, heading;
  std::vector<std::string> body;
};

void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.what; }

class ExtractTableBodyCases : public testing::TestWithParam<BodyCase> {};

TEST_P(ExtractTableBodyCases, Extracts) {
  const BodyCase& c = GetParam();
  // A fresh list is made for each of the two calls, because the extraction cuts down the one it is
  // given.
  LineList list = ToLineList(c.lines);
  std::string rule = "old", heading = "old";
  ExtractTableBody(list, rule, heading);
  EXPECT_EQ(rule, c.rule) << "rule";
  EXPECT_EQ(heading, c.heading) << "heading";
  EXPECT_EQ(Lines(list), c.body) << "body";
  EXPECT_EQ(Lines(TableBody(ToLineList(c.lines))), c.body) << "TableBody gives the same rows";
}

// The body begins after the first minus rule and ends at the next equals rule or at the end of the
// list. Text behind a rule does not stop it from counting. Rule and heading come from the last
// equals rule above the body that has a line after it, so in the second case "head" wins over "a",
// and the minus rule after "tail" opens no second body.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ExtractTableBodyCases,
    testing::Values(
        BodyCase{"EmptyList", {}, "", "", {}},
        BodyCase{"LastEqualsRuleAboveBodyCounts",
                 {"===========", "a", "=========== 2", "head", "----------- x", "r1", "r2",
                  "===========", "tail", "-----------"},
                 "=========== 2",
                 "head",
                 {"r1", "r2"}},
        // The last equals rule is the very last line: its heading stays the earlier one.
        BodyCase{"NoMinusRuleLeavesNoBody",
                 {"===========", "head", "r1", "==========="},
                 "===========",
                 "head",
                 {}},
        BodyCase{"BodyRunsToTheEnd", {"-----------", "r1", "r2"}, "", "", {"r1", "r2"}},
        BodyCase{"ShortRulesNotRecognised", WarTableLines({"X", 5, {{"Abc", "-"}}}), "", "", {}}),
    [](const testing::TestParamInfo<BodyCase>& info) { return info.param.what; });

struct RowCase {
  const char* row;
  int number;
  std::string name;
};

TEST(ParseTableRowTest, SplitsNumberAndName) {
  // The number is read from the leading digits of the first word, so 12a gives 12 and x gives 0. A
  // name with _RIP anywhere in it, not just at its end, comes back empty, while the number is
  // still returned. Bytes above 0x7F pass through unchanged.
  const RowCase cases[] = {
      {"  1 Alpha - W", 1, "Alpha"},
      {" 12 Orcs_RIP - -", 12, ""},
      {"  3 A_RIPx -", 3, ""},
      {"x Beta -", 0, "Beta"},
      {"12a Gamma", 12, "Gamma"},
      {"", 0, ""},
      {"7", 7, ""},
      {"  4 \xDF\xF1\xED\xFB\xE9 W", 4, "\xDF\xF1\xED\xFB\xE9"},
  };
  for (const RowCase& c : cases) {
    // Neither start value is a valid answer here, so even the empty row has to set both results.
    std::int32_t number = -5;
    std::string name = "old";
    ParseTableRow(c.row, number, name);
    EXPECT_EQ(number, c.number) << c.row;
    EXPECT_EQ(name, c.name) << c.row;
  }
}

TEST(FindRaceRowTest, FindsTheFirstRowOfExactlyThatName) {
  const LineList rows = ToLineList({"  1 Alpha - W -", "  2 Orcs_RIP W W W", "  3 alpha W - -",
                                    "  4 Alpha W W W", "  5 Lone  ", "  6 Beta  W W -  "});
  const struct {
    const char* name;
    std::string marks;
  } cases[] = {
      {"Alpha", "- W -"},                // the first of two rows with the name
      {"alpha", "W - -"},                // case counts
      {"Orcs_RIP", ""},                  // a _RIP row is never found
      {"Orcs", ""},       {"Lone", ""},  // no marks behind the name
      {"Nobody", ""},     {"Alph", ""}, {"Beta", "W W -"}, {"", ""},
  };
  // An empty result can mean an unknown race, a _RIP row or a row without marks; the caller cannot
  // tell these apart.
  for (const auto& c : cases) EXPECT_EQ(FindRaceRow(rows, c.name), c.marks) << c.name;
}

TEST(RaceRowIndexTest, FindsWhatFindRaceRowFinds) {
  // The plain search serves as the reference, so the index has to agree on awkward rows too: an
  // empty one, one with a number only, names that begin other names, a second Beta, and a row
  // whose marks contain the name Alpha.
  const LineList rows =
      ToLineList({"  1 Alpha - W -", "  2 Orcs_RIP W W W", "  3 alpha W - -", "  4 Alpha W W W",
                  "  5 Lone  ", "  6 Beta  W W -  ", "", "  7", "  8 Alph W - W", "  9 Al Alpha -",
                  " 10 Orcs - - W", " 11 \xdf\xf9 W - -", " 12 Beta - - -"});
  const RaceRowIndex index(rows);
  // "7" occurs only as a row number and "ALPHA" only in other letter case, so neither may be found
  // as a name.
  const char* const names[] = {"Alpha", "alpha", "ALPHA", "Orcs_RIP", "Orcs", "Lone",    "Nobody",
                               "Alph",  "Al",    "Beta",  "",         "7",    "\xdf\xf9"};
  for (const char* name : names) EXPECT_EQ(index.Marks(name), FindRaceRow(rows, name)) << name;
}

}  // namespace
