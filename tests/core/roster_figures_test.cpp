// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/roster_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/cp1251.h"
#include "lib/line_list.h"

using namespace tumult;

namespace {

// Checks how the roster section of a turn report becomes figures per race, which words count as
// numbers, and how two spellings of a race name come to the same key. Report sets a case's lines
// between a title with its blank line and a closing blank line with a fire line, turning them from
// UTF-8 into CP1251 on the way. ReadRosterFigures reads the result, and the whole RosterFigures
// value is compared with one built from Number and Text.
LineList Report(const std::vector<std::string>& section) {
  LineList report;
  report.Append("Vega Report for Astrum PLUS Orion Turn 3 Sun Aug 05 21:14:07 2001");
  report.Append("");
  for (const std::string& line : section) report.Append(Utf8ToCp1251(line));
  report.Append("");
  report.Append(" Vega Hawk-3 fires on Lyra Drone-7 : hit");
  return report;
}

// Words count from 1 with the race name as word 1, so in "Vega 1.25 4" the 1.25 is word 2 and the
// 4 is word 3.
RosterFigure Number(std::int32_t word, double value) { return {word, value, {}}; }
RosterFigure Text(std::int32_t word, std::string text) { return {word, std::nullopt, text}; }

TEST(RosterFiguresTest, ReadsEachRaceLineUnderItsHeadings) {
  struct Case {
    const char* what;
    std::vector<std::string> section;
    RosterFigures figures;
  };
  // Headings leave out the name column, so heading i belongs to word i + 2, counting i from 0.
  // When "Name Tech 5" is refused as headings, the four words of "Vega 1 2 x" give the columns
  // "2", "3" and "4" instead.
  const Case cases[] = {
      {"headings after the first blank line, tabs and spaces",
       {"Status of Players", "", " Name\tTech   Planets", " Vega  1.25\t4", " Lyra   2   7"},
       {{"Tech", "Planets"},
        {{"Vega", {Number(2, 1.25), Number(3, 4)}}, {"Lyra", {Number(2, 2), Number(3, 7)}}}}},
      {"headings right after the title",
       {"Status of Players", " Name Tech", "", " Vega 3"},
       {{"Tech"}, {{"Vega", {Number(2, 3)}}}}},
      {"words past the last heading dropped, a missing word gives none",
       {"Status of Players", "", "Name Tech Planets", "Vega 1 2 3 4", "Lyra 5"},
       {{"Tech", "Planets"}, {{"Vega", {Number(2, 1), Number(3, 2)}}, {"Lyra", {Number(2, 5)}}}}},
      {"text figures kept as written, decimal commas and signs read as numbers",
       {"Status of Players", "", "Name Tech Planets Votes Mood", "Vega - 1,5 +3 n/a",
        "Lyra 1. -2 1,2,3 7"},
       {{"Tech", "Planets", "Votes", "Mood"},
        {{"Vega", {Text(2, "-"), Number(3, 1.5), Number(4, 3), Text(5, "n/a")}},
         {"Lyra", {Text(2, "1."), Number(3, -2), Text(4, "1,2,3"), Number(5, 7)}}}}},
      {"a number among the headings: no headings, every word named by its column",
       {"Status of Players", "", "Name Tech 5", "Vega 1 2 x"},
       {{"2", "3", "4"}, {{"Vega", {Number(2, 1), Number(3, 2), Text(4, "x")}}}}},
      {"no line 2: no races and no headings", {"Status of Players", ""}, {}},
      {"a race listed twice, in another case or with _RIP: its first line counts",
       {"Status of Players", "", "Name Tech", "Mira_RIP 1", "Vega 2", "MIRA 3", "vega_RIP 4",
        "Ящеры 5", "ЯЩЕРЫ 6"},
       {{"Tech"},
        {{"Mira_RIP", {Number(2, 1)}},
         {"Vega", {Number(2, 2)}},
         {Utf8ToCp1251("Ящеры"), {Number(2, 5)}}}}},
      {"a race line of its name alone",
       {"Status of Players", "", "Name Tech", "Vega"},
       {{"Tech"}, {{"Vega", {}}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadRosterFigures(Report(c.section)), c.figures) << c.what;
  }
}

TEST(RosterFiguresTest, FigureNumberTakesOnlyTheDocumentedForm) {
  // A double ends near 1.8e308, so 400 nines have the right form and still no value.
  const std::string past_double(400, '9');
  struct Case {
    const char* word;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"4", 4},
      {"-4", -4},
      {"+4", 4},
      {"1.25", 1.25},
      {"1,25", 1.25},
      {"007", 7},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1e3", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12%", std::nullopt},
      {"--1", std::nullopt},
      {past_double.c_str(), std::nullopt},  // kept as written, not read as 0
  };
  for (const Case& c : cases) EXPECT_EQ(FigureNumber(c.word), c.number) << '"' << c.word << '"';
}

TEST(RosterFiguresTest, ARaceKeyDisregardsCaseAndRip) {
  EXPECT_EQ(RaceKey("Mira_RIP"), RaceKey("mira"));
  EXPECT_EQ(RaceKey("mira_rip"), RaceKey("Mira")) << "as a player types it";
  // A repeated suffix is dropped as a whole, and case is folded for the Cyrillic letters of CP1251
  // too, which lie outside ASCII.
  EXPECT_EQ(RaceKey(Utf8ToCp1251("ящеры_RIP_RIP")), RaceKey(Utf8ToCp1251("ЯЩЕРЫ")));
  EXPECT_NE(RaceKey("Mira"), RaceKey("Mirax"));
}

}  // namespace
