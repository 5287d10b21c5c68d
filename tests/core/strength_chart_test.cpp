// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/strength_chart.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/picture/strength_chart_svg.h"
#include "tests/core/game_turn_fixture.h"
#include "tests/core/strength_values_fixture.h"

using namespace tumult;

namespace {

// Vega is listed in turns 1, 2, 3 and 5 (none of turn 4), Deneb dies in turn 3, Altair joins in
// turn 2 and gives a text for Planets in turn 3. Figures: Tech, Planets.
GameStrength ThreeRaces() {
  GameStrength game;
  game.game = "Sirius";
  game.figures = {"Tech", "Planets"};
  game.races.push_back(
      {"Vega",
       {RosterAt(1, {Number(1), Number(4)}), RosterAt(2, {Number(1.5), Number(6)}),
        RosterAt(3, {Number(2), Number(5)}), RosterAt(5, {Number(3), Number(8)})}});
  // Altair's turn 3 has a roster line, but its Planets value is a word with no number, so the race
  // is listed and still leaves a gap.
  game.races.push_back(
      {"Altair",
       {RosterAt(2, {Number(1), Number(2)}), RosterAt(3, {Number(1), Word("n/a")}),
        RosterAt(4, {Number(1), Number(3)}), RosterAt(5, {Number(1), Number(2)})}});
  // Deneb stays on the roster in turn 4, already dead, so its line must stop at the turn of death
  // and not run on at 0.
  game.races.push_back(
      {"Deneb",
       {RosterAt(1, {Number(2), Number(6)}), RosterAt(2, {Number(2), Number(4)}),
        RosterAt(3, {Number(2), Number(0)}, true), RosterAt(4, {Number(2), Number(0)}, true)}});
  return game;
}

// The (turn, value) pairs of each run of a line.
using Runs = std::vector<std::vector<std::pair<std::int32_t, double>>>;

// Drops the pixel positions but keeps the run boundaries, so a gap shows up as separate inner
// vectors when whole lines are compared.
Runs RunsOf(const ChartLine& line) {
  Runs runs;
  for (const std::vector<ChartPoint>& run : line.runs) {
    runs.emplace_back();
    for (const ChartPoint& point : run) runs.back().emplace_back(point.turn, point.value);
  }
  return runs;
}

// The reference points into the chart, which must outlive it. A missing name throws and fails the
// test at once.
const ChartLine& LineNamed(const StrengthChart& chart, const std::string& name) {
  for (const ChartLine& line : chart.lines)
    if (line.name == name) return line;
  throw std::runtime_error("no line " + name);
}

TEST(StrengthChartTest, DrawsEachMeasureWithGapsWhereNoNumberIs) {
  const GameStrength game = ThreeRaces();
  // Turn 1 adds Vega and Deneb, turn 2 all three. The other turns are simple enough to write out
  // below: in turn 3 Vega's 5 is the whole total, since Altair has no number and Deneb has 0, and
  // in turn 5 the total is 8 + 2, giving 80 and 20.
  const double total1 = 4 + 6, total2 = 6 + 2 + 4;
  // For the change measure, Vega gives 6 - 4 = 2 and 5 - 6 = -1, then nothing in turn 5 because
  // turn 4 is absent. Altair has a number in turn 4 but none in turn 3, so its only change is 2 -
  // 3 = -1 in turn 5.
  struct Case {
    const char* what;
    StrengthMeasure measure;
    Runs vega, altair, deneb;
  } cases[] = {
      {"as recorded: turn 4 of Vega and the text of Altair are gaps, Deneb ends dead",
       StrengthMeasure::kAbsolute,
       {{{1, 4}, {2, 6}, {3, 5}}, {{5, 8}}},
       {{{2, 2}}, {{4, 3}, {5, 2}}},
       {{{1, 6}, {2, 4}, {3, 0}}}},
      {"a change needs the turn before: none at a race's first turn or after a gap",
       StrengthMeasure::kChange,
       {{{2, 2}, {3, -1}}},
       {{{5, -1}}},
       {{{2, -2}, {3, -4}}}},
      {"a share of the turn's total",
       StrengthMeasure::kShare,
       {{{1, 4 / total1 * 100}, {2, 6 / total2 * 100}, {3, 100}}, {{5, 80}}},
       {{{2, 2 / total2 * 100}}, {{4, 100}, {5, 20}}},
       {{{1, 6 / total1 * 100}, {2, 4 / total2 * 100}, {3, 0}}}},
  };
  for (const Case& c : cases) {
    const StrengthChart chart = LayOutStrengthChart(game, 1, c.measure, nullptr, 800, 400);
    ASSERT_EQ(chart.lines.size(), 3u) << c.what;
    // Doubles are compared exactly here, so the expected shares are written as value / total *
    // 100; another order of operations could differ in the last bit.
    EXPECT_EQ(RunsOf(LineNamed(chart, "Vega")), c.vega) << c.what;
    EXPECT_EQ(RunsOf(LineNamed(chart, "Altair")), c.altair) << c.what;
    EXPECT_EQ(RunsOf(LineNamed(chart, "Deneb")), c.deneb) << c.what;
    // The first dead roster line counts, not the later one of turn 4.
    EXPECT_EQ(LineNamed(chart, "Deneb").died_turn, 3) << c.what;
    EXPECT_FALSE(LineNamed(chart, "Vega").died_turn) << c.what;
    // The span holds for the change measure too, where no line has a point in turn 1: it follows
    // the roster turns, not the points drawn.
    EXPECT_EQ(chart.first_turn, 1) << c.what;
    EXPECT_EQ(chart.last_turn, 5) << c.what;
    // Every point inside the box, higher values higher up.
    for (const ChartLine& line : chart.lines) {
      for (const auto& run : line.runs) {
        for (const ChartPoint& point : run) {
          EXPECT_GE(point.at.x, chart.left) << c.what;
          EXPECT_LE(point.at.x, chart.right) << c.what;
          EXPECT_GE(point.at.y, chart.top - 1e-9) << c.what;
          EXPECT_LE(point.at.y, chart.bottom + 1e-9) << c.what;
          // The scale is linear and y grows downwards: low sits on the bottom edge, high on the
          // top edge, and a value halfway between them in the middle. This needs high and low to
          // differ.
          EXPECT_NEAR(point.at.y,
                      chart.bottom - (point.value - chart.low) / (chart.high - chart.low) *
                                         (chart.bottom - chart.top),
                      1e-6)
              << c.what;
        }
      }
    }
  }
}

// Turns far apart (hostile or corrupt reports) give a chart of its last kChartTurns turns, not
// arrays the size of the distance between them.
TEST(StrengthChartTest, SpansAtMostItsLastTurns) {
  GameStrength game;
  game.figures = {"Planets"};
  // The largest turn an int32 can hold: anything that counts one past the last turn in that type
  // would overflow.
  const std::int32_t last = std::numeric_limits<std::int32_t>::max();
  game.races.push_back(
      {"Vega",
       {RosterAt(0, {Number(1)}), RosterAt(last - 1, {Number(2)}), RosterAt(last, {Number(3)})}});
  const StrengthChart chart =
      LayOutStrengthChart(game, 0, StrengthMeasure::kAbsolute, nullptr, 800, 400);
  // Both ends belong to the span, hence the + 1. Turn 0 falls far outside it, so only the two late
  // turns are left in Vega's run below.
  EXPECT_EQ(chart.first_turn, last - kChartTurns + 1);
  EXPECT_EQ(chart.last_turn, last);
  // One row for each line, with one slot for each turn of the span; this is the array that must
  // not grow with the distance between turns.
  ASSERT_EQ(chart.y_at.size(), 1u);
  EXPECT_EQ(chart.y_at[0].size(), static_cast<std::size_t>(kChartTurns));
  EXPECT_EQ(RunsOf(LineNamed(chart, "Vega")), (Runs{{{last - 1, 2}, {last, 3}}}));
}

TEST(StrengthChartTest, FindsTheLineUnderThePointerAndItsEnemiesThatTurn) {
  const GameStrength game = ThreeRaces();
  GameTurns turns;
  // The tables write the names in other letter cases, a dead one with "_RIP".
  turns.turns.push_back(MakeTurn(2, {"VEGA", "altair", "Deneb"}, {{"VEGA", "Deneb"}}));
  // Vega is the second name of one pair and the first of the other, so its enemies in turn 3 must
  // be gathered from both sides.
  turns.turns.push_back(
      MakeTurn(3, {"VEGA", "altair", "Deneb_RIP"}, {{"altair", "VEGA"}, {"VEGA", "Deneb"}}));
  const StrengthChart chart =
      LayOutStrengthChart(game, 1, StrengthMeasure::kAbsolute, &turns, 800, 400);
  const int vega = 0, altair = 1, deneb = 2;
  ASSERT_EQ(chart.lines[vega].name, "Vega");
  const ChartPoint& vega3 = chart.lines[vega].runs[0][2];
  // The pointer is a little off the point, about 3.6 units away; the hit must still report the
  // recorded turn and value, not ones worked out from the pointer.
  const std::optional<ChartHit> hit = HitStrengthChart(chart, {vega3.at.x + 2, vega3.at.y - 3});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->line, vega);
  EXPECT_EQ(hit->point.turn, 3);
  EXPECT_EQ(hit->point.value, 5);
  EXPECT_FALSE(HitStrengthChart(chart, {vega3.at.x, vega3.at.y - 40})) << "far from any line";
  EXPECT_FALSE(HitStrengthChart(chart, {chart.left - 30, vega3.at.y})) << "outside the plot";
  EXPECT_EQ(ChartEnemies(chart, vega, 3), (std::vector<int>{altair, deneb}));
  EXPECT_EQ(ChartEnemies(chart, vega, 2), (std::vector<int>{deneb}));
  // Turn 2 has a table but no pair with Altair, turn 4 has no table at all; both give an empty
  // list.
  EXPECT_EQ(ChartEnemies(chart, altair, 2), std::vector<int>{});
  EXPECT_EQ(ChartEnemies(chart, vega, 4), std::vector<int>{}) << "no table of turn 4";
}

TEST(StrengthChartTest, ColoursTwelveLinesApartAndNoMore) {
  // 12 and 13 stand on either side of the limit: up to 12 lines each has its own colour and a
  // legend entry, beyond it all share one colour and the legend is empty.
  for (const int races : {1, 12, 13, 254}) {
    const GameStrength game = GeneratedStrength(races, 20, 7);
    const StrengthChart chart =
        LayOutStrengthChart(game, 1, StrengthMeasure::kAbsolute, nullptr, 900, 500);
    ASSERT_EQ(chart.lines.size(), static_cast<std::size_t>(races));
    std::set<std::string> colours;
    for (const ChartLine& line : chart.lines) colours.insert(line.colour);
    if (races <= 12) {
      EXPECT_TRUE(chart.coloured) << races;
      EXPECT_EQ(colours.size(), static_cast<std::size_t>(races)) << races;
      EXPECT_EQ(chart.legend.size(), static_cast<std::size_t>(races)) << races;
      EXPECT_LE(chart.legend.back().text_anchor.y, chart.height) << races;
    } else {
      EXPECT_FALSE(chart.coloured) << races;
      EXPECT_EQ(colours.size(), 1u) << races;
      EXPECT_TRUE(chart.legend.empty()) << races;
    }
  }
}

TEST(StrengthChartTest, KnowsWhichFiguresHoldNumbers) {
  GameStrength game = ThreeRaces();
  game.figures.push_back("Status");
  // Only this roster line gets a third value; the others stay shorter than the list of figures.
  // Planets still counts as numeric although Altair has a text in it.
  game.races[0].turns[0].values.push_back(Word("-"));
  EXPECT_EQ(NumericFigures(game), (std::vector<std::size_t>{0, 1}));
  const StrengthChart chart =
      LayOutStrengthChart(game, 2, StrengthMeasure::kAbsolute, nullptr, 800, 400);
  EXPECT_TRUE(chart.lines.empty()) << "a figure of texts alone";
}

TEST(StrengthChartTest, WritesEveryLineAndDeathAsSvg) {
  const GameStrength game = ThreeRaces();
  const StrengthChart chart =
      LayOutStrengthChart(game, 1, StrengthMeasure::kAbsolute, nullptr, 800, 400);
  const std::string svg = StrengthChartSvg(chart, false);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(svg.rfind("<svg", 0), 0u) << "no XML declaration inside a page";
  EXPECT_NE(StrengthChartSvg(chart).find("<?xml"), std::string::npos);
  const auto count = [&svg](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("class=\"race\""), 3u);
  // A run needs two points to make a polyline. A run of a single point would be invisible as one,
  // so it is drawn as a small circle, counted next.
  EXPECT_EQ(count("<polyline"), 3u) << "Vega 1-3, Altair 4-5, Deneb 1-3";
  EXPECT_EQ(count("<circle r=\"2\""), 2u) << "Vega 5, Altair 2 alone";
  EXPECT_EQ(count("class=\"died\""), 1u);
  EXPECT_EQ(count("<script"), 0u);
  EXPECT_NE(svg.find("Planets: as recorded"), std::string::npos);
}

TEST(StrengthChartTest, WritesValuesWithoutTrailingZeros) {
  // Values are rounded to two decimals. -0.001 becomes 0 and must lose its minus sign too, a rise
  // carries a plus sign, and a share ends in a percent sign.
  struct Case {
    double value;
    StrengthMeasure measure;
    const char* text;
  } cases[] = {
      {4, StrengthMeasure::kAbsolute, "4"},      {1.25, StrengthMeasure::kAbsolute, "1.25"},
      {-0.001, StrengthMeasure::kAbsolute, "0"}, {2.5, StrengthMeasure::kChange, "+2.5"},
      {-3, StrengthMeasure::kChange, "-3"},      {33.333, StrengthMeasure::kShare, "33.33%"}};
  for (const Case& c : cases) EXPECT_EQ(ChartValueText(c.value, c.measure), c.text) << c.value;
}

// A roster figure of seventy digits and more is read as a number: its text is written whole
// and reads back as the very value.
TEST(StrengthChartTest, WritesHugeValuesInFull) {
  // A power of two is exact in a double, so each of the 73 digits is known and none may be
  // replaced by zeros or an exponent.
  EXPECT_EQ(ChartValueText(std::ldexp(1.0, 240), StrengthMeasure::kAbsolute),
            "1766847064778384329583297500742918515827483896875618958121606201292619776")
      << "2^240";
  for (const double value : {1e70, -1e70, 3.5e150, std::numeric_limits<double>::max()}) {
    const std::string text = ChartValueText(value, StrengthMeasure::kAbsolute);
    double back = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    // Reading must stop at the very end of the text; a number followed by leftover characters
    // would otherwise pass.
    EXPECT_TRUE(read.ec == std::errc() && read.ptr == text.data() + text.size()) << text;
    EXPECT_EQ(back, value) << text;
  }
}

}  // namespace
