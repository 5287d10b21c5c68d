// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/report_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tumult;

namespace {

using Lines = std::vector<std::string>;

// Checks the functions that read the head and the player section of a game report: the header from
// the first three lines that are not blank, the date as text, and the roster of races. Cases hold
// a report as a vector of strings, ListOf turns it into the LineList the functions take, and
// LinesOf turns a resulting list back for comparison. Header cases start from three sample lines
// and the values they hold, and state just what differs. Where a function takes a callback, a
// counter in it shows how far the reading went.
LineList ListOf(const Lines& lines) {
  LineList list;
  for (const std::string& line : lines) list.Append(line);
  return list;
}

// Copies the lines into strings, so that rosters compare by content and a failed check can print
// them.
Lines LinesOf(const LineList& list) {
  Lines lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.emplace_back(list[i]);
  return lines;
}

// Compares field by field, so that a failure shows which value is wrong and the rest are still
// checked. A field added to ReportHeader needs a line here, or no case will notice it.
void ExpectHeader(const ReportHeader& got, const ReportHeader& want, const std::string& name) {
  EXPECT_EQ(got.IsFullReport, want.IsFullReport) << name;
  EXPECT_EQ(got.GameName, want.GameName) << name;
  EXPECT_EQ(got.OwnerName, want.OwnerName) << name;
  EXPECT_EQ(got.ServerVersion, want.ServerVersion) << name;
  EXPECT_EQ(got.ReportDate, want.ReportDate) << name;
  EXPECT_EQ(got.TurnNumber, want.TurnNumber) << name;
  EXPECT_EQ(got.MapSize, want.MapSize) << name;
  EXPECT_EQ(got.PlayerCount, want.PlayerCount) << name;
  EXPECT_EQ(got.PlanetCount, want.PlanetCount) << name;
}

// The owner stands before "Report for", the game name between the game marker and Turn. Of the
// words after the turn number, Jul 21 and 2001 make up the date, and the weekday and the time are
// dropped.
const std::string kLine1 = "Vega Report for Astrum PLUS Orion Turn 17 Sat Jul 21 15:22:39 2001";
// The version ends at the dash, so 2.5-b gives 2.5.
const std::string kLine2 = "\tAstrum PLUS version 2.5-b";
const std::string kLine3 = "Size: 200   Planets: 150   Players: 12";

// What the three lines above give when read. Lines and values must be changed together, since many
// cases below rest on both.
ReportHeader Example() {
  ReportHeader header;
  header.GameName = "Orion";
  header.OwnerName = "Vega";
  header.ServerVersion = "2.5";
  header.ReportDate = "21.07.2001";
  header.TurnNumber = 17;
  header.MapSize = 200;
  header.PlayerCount = 12;
  header.PlanetCount = 150;
  return header;
}

// The change works on a fresh copy of the example, so that one case cannot affect another.
template <typename Change>
ReportHeader ExampleWith(Change change) {
  ReportHeader header = Example();
  change(header);
  return header;
}

TEST(ReadReportHeaderTest, Cases) {
  const ReportHeader none;
  ReportHeader full_only;
  // The full report mark is the exception: it is kept even when the rest of the header is refused.
  full_only.IsFullReport = true;
  struct Case {
    const char* name;
    Lines lines;
    bool valid;
    ReportHeader header;
  };
  // A bad turn, map size, player count or planet count makes the whole header invalid, while a
  // date or version that cannot be read costs only its own field. Numbers may be hexadecimal: $C8
  // is 12 * 16 + 8 = 200, the map size of the example. The Turn in Turnip stands before the real
  // one and is enough to have the header refused.
  const Case cases[] = {
      {"worked example", {"", kLine1, kLine2, kLine3}, true, Example()},
      {"empty list", {}, false, none},
      {"blank and TAB-only lines are not counted",
       {" \t ", "\t", kLine1, "   ", kLine2, "", kLine3},
       true,
       Example()},
      {"FULL Report leaves the owner empty",
       {"FULL Report for Astrum PLUS Orion Turn 17 Sat Jul 21 15:22:39 2001", kLine2, kLine3},
       true,
       ExampleWith([](ReportHeader& h) {
         h.IsFullReport = true;
         h.OwnerName.clear();
       })},
      {"invalid FULL Report header keeps IsFullReport",
       {"FULL Report for Astrum PLUS Orion Turn 17 Sat Jul 21 15:22:39 2001", kLine2},
       false,
       full_only},
      {"fewer than three lines", {kLine1, kLine2}, false, none},
      {"line 1 without the game marker",
       {"Vega Report for Orion Turn 17 Sat Jul 21 15:22:39 2001", kLine2, kLine3},
       false,
       none},
      {"no word after the game marker",
       {"Vega Report for Astrum PLUS", kLine2, kLine3},
       false,
       none},
      {"Turn inside an earlier word (Turnip)",
       {"Turnip Report for Astrum PLUS Orion Turn 17 Sat Jul 21 15:22:39 2001", kLine2, kLine3},
       false,
       none},
      {"turn number followed by a point",
       {"Vega Report for Astrum PLUS Orion Turn 17. Sat Jul 21 15:22:39 2001", kLine2, kLine3},
       false,
       none},
      {"turn 0 is valid",
       {"Vega Report for Astrum PLUS Orion Turn 0 Sat Jul 21 15:22:39 2001", kLine2, kLine3},
       true,
       ExampleWith([](ReportHeader& h) { h.TurnNumber = 0; })},
      {"negative turn",
       {"Vega Report for Astrum PLUS Orion Turn -1 Sat Jul 21 15:22:39 2001", kLine2, kLine3},
       false,
       none},
      {"impossible date",
       {"Vega Report for Astrum PLUS Orion Turn 17 Sat Feb 30 15:22:39 2001", kLine2, kLine3},
       true,
       ExampleWith([](ReportHeader& h) { h.ReportDate = "00.00.0000"; })},
      {"fewer than six words after Turn",
       {"Vega Report for Astrum PLUS Orion Turn 17 Sat Jul 21", kLine2, kLine3},
       true,
       ExampleWith([](ReportHeader& h) { h.ReportDate.clear(); })},
      {"line 2 without the version marker",
       {kLine1, "Server 2.5", kLine3},
       true,
       ExampleWith([](ReportHeader& h) { h.ServerVersion.clear(); })},
      {"version behind a dash", {kLine1, "Astrum PLUS version -2.5", kLine3}, true, Example()},
      {"map size followed by a comma",
       {kLine1, kLine2, "Size: 200, Planets: 150   Players: 12"},
       false,
       none},
      {"hexadecimal map size",
       {kLine1, kLine2, "Size: $C8 Planets: 150 Players: 12"},
       true,
       Example()},
      {"markers in any order",
       {kLine1, kLine2, "Players: 12 Planets: 150 Size: 200"},
       true,
       Example()},
      {"line 3 without Size:", {kLine1, kLine2, "Planets: 150   Players: 12"}, false, none},
      {"line 3 without Planets:", {kLine1, kLine2, "Size: 200   Players: 12"}, false, none},
      {"map size 0", {kLine1, kLine2, "Size: 0   Planets: 150   Players: 12"}, false, none},
      {"negative player count",
       {kLine1, kLine2, "Size: 200   Planets: 150   Players: -3"},
       false,
       none},
      {"planet count 0", {kLine1, kLine2, "Size: 200   Planets: 0   Players: 12"}, false, none},
  };
  for (const Case& c : cases) {
    ReportHeader header;
    // The old value must be gone after the call, in the invalid cases too, so a header can be used
    // again without clearing it.
    header.GameName = "stale";
    EXPECT_EQ(ReadReportHeader(ListOf(c.lines), header), c.valid) << c.name;
    ExpectHeader(header, c.header, c.name);
  }
}

// Blank lines use up the limit although they are not counted as header lines. Behind 199 of them
// the third header line has index 201, the last one looked at; one more blank line pushes it to
// 202, out of reach.
TEST(ReadReportHeaderTest, LooksAtTheFirst202LinesOnly) {
  struct Case {
    const char* name;
    std::size_t blank_lines_before;
    bool valid;
  };
  const Case cases[] = {
      {"line 3 at index 201", 199, true},
      {"line 3 at index 202", 200, false},
  };
  for (const Case& c : cases) {
    Lines lines(c.blank_lines_before, " \t");
    lines.insert(lines.end(), {kLine1, kLine2, kLine3});
    ReportHeader header;
    EXPECT_EQ(ReadReportHeader(ListOf(lines), header), c.valid) << c.name;
  }
}

// The callback runs for blank lines as well: one blank line and the three header lines make 4, and
// the two lines after them are never reached.
TEST(ReadReportHeaderTest, YieldsBeforeEachLineItLooksAt) {
  struct Case {
    const char* name;
    Lines lines;
    int yields;
  };
  const Case cases[] = {
      {"stops after line 3", {"", kLine1, kLine2, kLine3, "more", "more"}, 4},
      {"stops after index 201", Lines(300, " "), 202},
      {"stops at the last line", {kLine1}, 1},
  };
  for (const Case& c : cases) {
    int yields = 0;
    ReportHeader header;
    // The returned result is left unused, because two of the cases are invalid reports and the
    // count alone matters.
    ReadReportHeader(ListOf(c.lines), header, [&yields] { ++yields; });
    EXPECT_EQ(yields, c.yields) << c.name;
  }
}

// Words that form no date give an empty text, while a day that its month does not have gives
// 00.00.0000. Day and year behave as 16-bit numbers: 65537 wraps to day 1, -1 becomes 65535, which
// no month has, and the year 65536 becomes 0, refused just as day 0 is. The day is padded to two
// digits, the year is left as it is: 987.
TEST(ParseReportDateTest, Cases) {
  struct Case {
    const char* text;
    const char* date;
  };
  const Case cases[] = {
      {"Jul 21 2001", "21.07.2001"},
      {"  jUl\t21  2001  ", "21.07.2001"},
      {"Feb 29 2000", "29.02.2000"},
      {"Feb 29 1900", "00.00.0000"},
      {"Apr 31 2001", "00.00.0000"},
      {"jul 5 987", "05.07.987"},
      {"Dec $1F 2001 extra", "31.12.2001"},
      {"Jul 65537 2001", "01.07.2001"},
      {"Jul -1 2001", "00.00.0000"},
      {"Jul 21 65536", ""},
      {"July 21 2001", ""},
      {"7 21 2001", ""},
      {"Jul 21", ""},
      {"Jul 0 2001", ""},
      {"Jul 21, 2001", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseReportDate(c.text), c.date) << c.text;
}

// The roster is what stands between the first and second blank line below the title, without the
// line two below the title, which is passed over by its place and not its text. With title, blank,
// heading, Vega, that is the heading. With title, heading, blank, Vega, it is the blank line
// itself, so Vega is still kept.
TEST(ExtractRosterTest, Cases) {
  // The blank line above the title must not count as the section's first, and Orcs, behind the
  // second blank line below the title, must stay out of the roster.
  const Lines example = {"          Your Fleet",         " ",
                         "           Status of Players", " ",
                         " Name      Tech   Planets",    " Vega      2.10   5",
                         " Lyra      1.50   3",          " ",
                         "           Your Planets",      " Orcs      9.99   9"};
  const Lines races = {"Vega      2.10   5", "Lyra      1.50   3"};
  struct Case {
    const char* name;
    Lines report;
    Lines roster;
  };
  const Case cases[] = {
      {"worked example", example, races},
      {"heading right below the title",
       {"Status of Players", " Name      Tech   Planets", "", " Vega      2.10   5",
        " Lyra      1.50   3", "", "Orcs"},
       races},
      {"empty report", {}, {}},
      {"no title", {"Your Fleet", "", "Name", "Vega", "", "Lyra"}, {}},
      {"no blank line after the title", {"Status of Players", "Name", "Vega", "Lyra"}, {}},
      {"only line number 2 in the body", {"Status of Players", "", "Name", "", "Vega"}, {}},
      {"title in lower case, lines keep their case",
       {"status of players", "", "name", "vega 1"},
       {"vega 1"}},
      {"an earlier line with the three words starts the section",
       {"Note: the status of other players", "", "Hello", "Vega 1", "", "Status of Players", "",
        "Name", "Orcs 2"},
       {"Vega 1"}},
      {"body runs to the end", {"Status of Players", "", "Name", "Vega", "Lyra"}, {"Vega", "Lyra"}},
      {"TAB-only line is no blank line",
       {"Status of Players", "", "Name", "Vega", "\t", "Lyra", "", "Orcs"},
       {"Vega", "\t", "Lyra"}},
      {"spaces trimmed, TABs kept",
       {"Status of Players", "", "Name", "  \tVega 1\t  "},
       {"\tVega 1\t"}},
      {"blank lines before the title do not count",
       {"", "  ", "Status of Players", "", "Name", "Vega"},
       {"Vega"}},
  };
  for (const Case& c : cases) {
    // The list starts with a line in it to show that the roster replaces what was there, even when
    // no race is found.
    LineList roster = ListOf({"old line"});
    EXPECT_EQ(ExtractRoster(ListOf(c.report), roster), static_cast<std::int32_t>(c.roster.size()))
        << c.name;
    EXPECT_EQ(LinesOf(roster), c.roster) << c.name;
  }
}

// Title, blank line, heading, Vega and the closing blank line make 5; that last one has to be
// looked at to know that the section ends.
TEST(ExtractRosterTest, YieldsBeforeEachLineUpToTheSecondBlank) {
  int yields = 0;
  LineList roster;
  ExtractRoster(ListOf({"Status of Players", "", "Name", "Vega", "", "never read", "x"}), roster,
                [&yields] { ++yields; });
  EXPECT_EQ(yields, 5);
}

}  // namespace
