// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_turns.h"
#include "core/picture/war_layout.h"
#include "core/strength/game_strength.h"

namespace tumult {

// Where everything of a chart of one figure over the turns goes: one layout that the window
// paints and the SVG writer writes, so both show the same chart. Pixels, x to the right and y
// downwards; texts UTF-8.

// What a chart shows of a figure at a turn.
enum class StrengthMeasure {
  kAbsolute,  // the figure as recorded
  kChange,    // the figure less its value at the turn before (none without that turn's)
  kShare,     // the figure as a percentage of the sum over every race that turn records
};

// A point of a race's line: its turn, the value shown there and where it is drawn.
struct ChartPoint {
  std::int32_t turn = 0;
  double value = 0;
  Point at;
};

// One race's line. A turn without a number of the race (no record, a text, no turn before for
// a change) is a gap: the line is drawn in runs of consecutive turns, a run of one turn as a dot.
struct ChartLine {
  std::size_t race = 0;  // index into GameStrength::races
  std::string name;      // UTF-8
  std::string colour;    // "#rrggbb": its own among at most 12 lines, else the grey of all
  std::vector<std::vector<ChartPoint>> runs;
  // The roster writes the race dead in died_turn: its line ends there (at runs.back().back(),
  // the last point up to that turn), with a mark.
  std::optional<std::int32_t> died_turn;
};

struct ChartTick {
  double at = 0;  // x of a turn's tick, y of a value's
  std::string text;
};

struct StrengthChart {
  double width = 0, height = 0;
  std::string font_family = "DejaVu Sans";
  double font_size = 11;
  std::string title;  // "Planets: share of the total, %"
  Point title_anchor;
  // The plot's box; the lines stay inside it.
  double left = 0, top = 0, right = 0, bottom = 0;
  std::int32_t first_turn = 0, last_turn = 0;  // along the bottom
  double low = 0, high = 1;                    // the values from bottom to top
  std::vector<ChartTick> turn_ticks, value_ticks;
  std::vector<ChartLine> lines;  // one per race that has a point, in the game's race order
  // Every line in its own colour (at most 12): otherwise only a highlighted line and its
  // enemies are coloured.
  bool coloured = true;
  std::vector<LegendItem> legend;  // a swatch and the name of each line, when coloured
  // The wars of each turn from first_turn on (index turn - first_turn): pairs of lines (indexes
  // into lines, the lower first) with fire in either direction; none where no table is known.
  std::vector<std::vector<std::pair<int, int>>> wars;
  // For each line, its y at each turn from first_turn on, or NaN where it has no point: what
  // the pointer finds a line by without walking its runs.
  std::vector<std::vector<double>> y_at;
};

// The colour of line i of a coloured chart: twelve that stay told apart.
const char* StrengthLineColour(std::size_t i);
// The colours a highlighted line and the lines of its enemies are drawn in.
inline constexpr const char* kChartHighlight = "#0050d0";
inline constexpr const char* kChartEnemy = "#d02020";

// The most turns a chart spans: the last ones up to the last recorded turn. Its arrays hold a
// place for every turn of the span, so a log with turns 1 and 1,000,000 must not size them.
inline constexpr std::int32_t kChartTurns = 2000;

// The figure's measure over every race of strength (its last kChartTurns turns), laid out in
// width x height pixels; turns
// (when given, the game's saved tables) give each turn's wars, matched to the races by name
// without regard to case and "_RIP". A figure that holds no number gives lines of no points.
StrengthChart LayOutStrengthChart(const GameStrength& strength, std::size_t figure,
                                  StrengthMeasure measure, const GameTurns* turns, double width,
                                  double height);

// The figures of strength that hold a number in some turn of some race (indexes into figures).
std::vector<std::size_t> NumericFigures(const GameStrength& strength);

// What lies under a point: the line whose point at the turn nearest to at is nearest to it,
// within reach pixels; none outside the plot or farther.
struct ChartHit {
  int line = -1;
  ChartPoint point;
};
std::optional<ChartHit> HitStrengthChart(const StrengthChart& chart, Point at, double reach = 6);

// The lines at war with line in turn (fire in either direction), ascending.
std::vector<int> ChartEnemies(const StrengthChart& chart, int line, std::int32_t turn);

// A value as the chart's texts write it: at most two decimals, no trailing zeros; "%" after a
// share.
std::string ChartValueText(double value, StrengthMeasure measure);

}  // namespace tumult
