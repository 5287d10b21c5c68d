// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/strength_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "core/messages.h"
#include "lib/case_fold.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// Twelve colours that people tell apart on white, the first ones the most distinct.
constexpr const char* kLineColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                        "#9467bd", "#8c564b", "#e377c2", "#17becf",
                                        "#bcbd22", "#393b79", "#7f7f7f", "#000000"};
constexpr std::size_t kColouredLines = std::size(kLineColours);
constexpr const char* kUncolouredLine = "#c4c4c4";
// Stands for "no value" in the per-turn lists below. It is unequal even to itself, so it must be
// tested with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Folds byte by byte, so it is meant for the cp1251 names as stored, before Cp1251ToUtf8. Race
// names and table columns are both passed through it before they are matched.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = CaseFolded(c);
  return folded;
}

// As the layout of the war picture measures its labels.
double TextWidth(const std::string& utf8, double font_size) {
  std::size_t characters = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: four Cyrillic
  // letters are eight bytes but count as 4, which at font size 10 gives a width of 28.
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return static_cast<double>(characters) * 0.7 * font_size;
}

// A step of 1, 2 or 5 times a power of ten that cuts span into at most about count parts.
double NiceStep(double span, int count) {
  // Written as a negation so that NaN, like zero and negative spans, gets step 1 and never reaches
  // the logarithm.
  if (!(span > 0)) return 1;
  const double rough = span / count;
  // A span of 100 in 6 parts gives rough 16.7 and power 10, so the step is 20. A span of 47 gives
  // rough 7.8 and power 1; 1, 2 and 5 are all too small, and the step is 10.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double k : {1.0, 2.0, 5.0}) {
    if (k * power >= rough) return k * power;
  }
  return 10 * power;
}

const char* MeasureTitle(StrengthMeasure measure) {
  switch (measure) {
    case StrengthMeasure::kAbsolute:
      return Tr("as recorded");
    case StrengthMeasure::kChange:
      return Tr("change since the turn before");
    case StrengthMeasure::kShare:
      return Tr("share of the total, %");
  }
  return "";
}

// The number race gives figure in each turn from first to last (NaN where none), and the turn
// it is first written dead.
struct Numbers {
  // Entry 0 is turn first, not turn 0.
  std::vector<double> at;
  std::optional<std::int32_t> died;
};

Numbers NumbersOf(const RaceStrength& race, std::size_t figure, std::int32_t first,
                  std::int32_t last) {
  Numbers numbers;
  numbers.at.assign(static_cast<std::size_t>(last - first + 1), kNaN);
  for (const RaceTurnFigures& turn : race.turns) {
    // Skipped before the death is looked at, so died is the first turn inside the range that is
    // written dead. The break below relies on the turns being in ascending order.
    if (turn.turn < first || turn.turn > last) continue;
    // A turn may hold fewer values than there are figures, a value may be absent, and a value that
    // is present may have no number; each case leaves NaN. A number in the turn of death itself is
    // still taken.
    if (figure < turn.values.size() && turn.values[figure] && turn.values[figure]->number)
      numbers.at[static_cast<std::size_t>(turn.turn - first)] = *turn.values[figure]->number;
    if (turn.dead) {
      numbers.died = turn.turn;
      break;  // its line ends where it died
    }
  }
  return numbers;
}

}  // namespace

const char* StrengthLineColour(std::size_t i) { return kLineColours[i % kColouredLines]; }

// One number from one race in one turn is enough to make a figure numeric. The indexes come out
// ascending and point into strength.figures.
std::vector<std::size_t> NumericFigures(const GameStrength& strength) {
  std::vector<bool> numeric(strength.figures.size(), false);
  for (const RaceStrength& race : strength.races)
    for (const RaceTurnFigures& turn : race.turns)
      for (std::size_t f = 0; f < turn.values.size() && f < numeric.size(); ++f)
        if (turn.values[f] && turn.values[f]->number) numeric[f] = true;
  std::vector<std::size_t> figures;
  for (std::size_t f = 0; f < numeric.size(); ++f)
    if (numeric[f]) figures.push_back(f);
  return figures;
}

std::string ChartValueText(double value, StrengthMeasure measure) {
  // Room for any double in full: up to 309 digits before the point, a sign, the point and two.
  char buffer[std::numeric_limits<double>::max_exponent10 + 8];
  // From 2^52 on a double is whole already, and value * 100 could overflow to infinity.
  const double rounded = std::abs(value) >= 0x1p52 ? value : std::round(value * 100) / 100;
  // A small negative value rounds to negative zero, which equals 0 and is written as plain 0.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                    std::chars_format::fixed, 2);
  // Two decimals are always written, so stripping zeros stops at the point at the latest: "100.00"
  // becomes "100." and then "100", while "2.50" becomes "2.5".
  std::string text(buffer, result.ptr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // Tests the rounded value, so a change of 0.001 reads "0" and not "+0".
  if (measure == StrengthMeasure::kChange && rounded > 0) text.insert(0, "+");
  if (measure == StrengthMeasure::kShare) text += "%";
  return text;
}

// Works in passes that build on each other: the range of turns, the values, the value scale, the
// lines, the box, the points and last the wars. The order matters: the box needs the scale for the
// width of its labels and the number of lines to know whether there is a legend, and the points
// need the finished box.
StrengthChart LayOutStrengthChart(const GameStrength& strength, std::size_t figure,
                                  StrengthMeasure measure, const GameTurns* turns, double width,
                                  double height) {
  StrengthChart chart;
  chart.width = width;
  chart.height = height;
  const std::string figure_name =
      figure < strength.figures.size() ? Cp1251ToUtf8(strength.figures[figure]) : std::string();
  chart.title = FillIn(Tr("{1}: {2}"), {figure_name, MeasureTitle(measure)});
  bool any_turn = false;
  for (const RaceStrength& race : strength.races) {
    // A race without turns has no front() or back() to read.
    if (race.turns.empty()) continue;
    chart.first_turn =
        any_turn ? std::min(chart.first_turn, race.turns.front().turn) : race.turns.front().turn;
    chart.last_turn =
        any_turn ? std::max(chart.last_turn, race.turns.back().turn) : race.turns.back().turn;
    any_turn = true;
  }
  // In 64 bits: a turn near the largest 32-bit number less the span stays in range.
  chart.first_turn = static_cast<std::int32_t>(
      std::max<std::int64_t>(chart.first_turn, std::int64_t{chart.last_turn} - kChartTurns + 1));
  // Both ends count: turns 5 to 8 give 4. Every per-turn list below has this length and is indexed
  // by turn - first_turn.
  const std::size_t span = static_cast<std::size_t>(chart.last_turn - chart.first_turn + 1);

  // Each race's numbers, then the measure of them.
  std::vector<Numbers> numbers;
  numbers.reserve(strength.races.size());
  for (const RaceStrength& race : strength.races)
    numbers.push_back(NumbersOf(race, figure, chart.first_turn, chart.last_turn));
  // Sums over all races with a number in that turn, including those whose line has ended by a
  // later one.
  std::vector<double> totals(span, 0);
  if (measure == StrengthMeasure::kShare) {
    for (const Numbers& race : numbers)
      for (std::size_t t = 0; t < span; ++t)
        if (!std::isnan(race.at[t])) totals[t] += race.at[t];
  }
  std::vector<std::vector<double>> shown(numbers.size());
  // Starts inverted, so that low > high still holds afterwards if no value was found.
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    const std::vector<double>& at = numbers[r].at;
    std::vector<double>& values = shown[r];
    values.assign(span, kNaN);
    for (std::size_t t = 0; t < span; ++t) {
      if (std::isnan(at[t])) continue;
      if (measure == StrengthMeasure::kAbsolute) {
        values[t] = at[t];
      } else if (measure == StrengthMeasure::kChange) {
        // Needs a number in the turn directly before. The first turn shown therefore has no
        // change, even when the race has earlier turns outside the range.
        if (t > 0 && !std::isnan(at[t - 1])) values[t] = at[t] - at[t - 1];
      } else if (totals[t] != 0) {
        values[t] = at[t] / totals[t] * 100;
      }
      if (std::isnan(values[t])) continue;
      low = std::min(low, values[t]);
      high = std::max(high, values[t]);
    }
  }
  if (!(low <= high)) low = 0, high = 1;
  // Absolute figures and shares read best from zero; a change around it.
  if (measure != StrengthMeasure::kChange || low > 0) low = std::min(low, 0.0);
  // Together with the line above this keeps zero on the scale: changes from 3 to 8 are shown on 0
  // to 8, changes from -9 to -4 on -9 to 0.
  if (measure == StrengthMeasure::kChange) high = std::max(high, 0.0);
  const double value_step = NiceStep(high - low, 6);
  // Both ends move outwards to whole steps: -3 to 12 has step 5 and becomes -5 to 15.
  chart.low = std::floor(low / value_step) * value_step;
  chart.high = std::ceil(high / value_step) * value_step;
  // When every value is 0 both ends are 0; one step of height keeps y_of from dividing by zero.
  if (chart.high <= chart.low) chart.high = chart.low + value_step;

  // Which lines there are: every race with a point.
  for (std::size_t r = 0; r < shown.size(); ++r) {
    // Races without a point are left out, so a line's index is not its race's index; line.race
    // leads back to strength.races.
    if (std::none_of(shown[r].begin(), shown[r].end(), [](double v) { return !std::isnan(v); }))
      continue;
    ChartLine line;
    line.race = r;
    line.name = Cp1251ToUtf8(strength.races[r].name);
    line.died_turn = numbers[r].died;
    chart.lines.push_back(std::move(line));
  }
  // All or none: with a thirteenth line every line turns grey and the legend is dropped.
  chart.coloured = chart.lines.size() <= kColouredLines;

  // The box: value labels at the left, turns below, the legend at the right when coloured.
  double widest_value = 0;
  // The half step of slack keeps the top label when repeated adding lands slightly above
  // chart.high. The value ticks below use the same loop, so the labels measured are the labels
  // drawn.
  for (double v = chart.low; v <= chart.high + value_step / 2; v += value_step)
    widest_value = std::max(widest_value, TextWidth(ChartValueText(v, measure), chart.font_size));
  double widest_name = 0;
  if (chart.coloured) {
    for (const ChartLine& line : chart.lines)
      widest_name = std::max(widest_name, TextWidth(line.name, chart.font_size));
  }
  chart.left = 12 + widest_value;
  chart.top = 40;
  // The 30 is the distance from the box to the legend's text, set again at text_anchor below. At
  // least 40 pixels of box remain however small width is, even if the box then passes the
  // picture's edge.
  chart.right = std::max(chart.left + 40, width - 16 - (chart.coloured ? widest_name + 30 : 0));
  chart.bottom = std::max(chart.top + 40, height - 36);
  chart.title_anchor = {chart.left, 22};

  const double turn_width =
      span > 1 ? (chart.right - chart.left) / static_cast<double>(span - 1) : 0;
  // Takes an index from first_turn, not a turn number. A single turn stands in the middle of the
  // box.
  const auto x_of = [&](std::size_t t) {
    return span > 1 ? chart.left + turn_width * static_cast<double>(t)
                    : (chart.left + chart.right) / 2;
  };
  // Pixels grow downwards, so chart.low lies on the bottom edge: on a scale of 0 to 50 between top
  // 40 and bottom 240, 25 lies at 140.
  const auto y_of = [&](double v) {
    return chart.bottom - (v - chart.low) / (chart.high - chart.low) * (chart.bottom - chart.top);
  };
  // Never below 1, since turns are whole. For turns 12 to 41 the step is 5 and the ticks are 15,
  // 20 and so on to 40, multiples of the step rather than counted from the first turn.
  const double turn_step = std::max(1.0, NiceStep(static_cast<double>(span - 1), 10));
  for (double t = std::ceil(chart.first_turn / turn_step) * turn_step; t <= chart.last_turn;
       t += turn_step) {
    const auto turn = static_cast<std::int32_t>(t);
    chart.turn_ticks.push_back(
        {x_of(static_cast<std::size_t>(turn - chart.first_turn)), std::to_string(turn)});
  }
  for (double v = chart.low; v <= chart.high + value_step / 2; v += value_step)
    chart.value_ticks.push_back({y_of(v), ChartValueText(v, measure)});

  // The lines: runs of consecutive turns with a value.
  chart.y_at.resize(chart.lines.size());
  for (std::size_t l = 0; l < chart.lines.size(); ++l) {
    ChartLine& line = chart.lines[l];
    // The index stays within the palette because coloured means there are no more lines than
    // colours.
    line.colour = chart.coloured ? kLineColours[l] : kUncolouredLine;
    const std::vector<double>& values = shown[line.race];
    std::vector<double>& y_at = chart.y_at[l];
    y_at.assign(span, kNaN);
    bool in_run = false;
    for (std::size_t t = 0; t < span; ++t) {
      if (std::isnan(values[t])) {
        in_run = false;
        continue;
      }
      // A turn without a value ends the run, so the line is not drawn across the gap: values in
      // turns 1, 2 and 4 make the runs 1-2 and 4.
      if (!in_run) line.runs.emplace_back();
      in_run = true;
      const ChartPoint point{
          chart.first_turn + static_cast<std::int32_t>(t), values[t], {x_of(t), y_of(values[t])}};
      line.runs.back().push_back(point);
      // The same height by turn index, so that HitStrengthChart can compare the lines without
      // searching their runs.
      y_at[t] = point.at.y;
    }
    if (chart.coloured) {
      LegendItem item;
      item.sample = LegendItem::Sample::kSwatch;
      item.fill = line.colour;
      item.swatch_radius = 5;
      const double y = chart.top + 8 + 18 * static_cast<double>(l);
      item.at = {chart.right + 20, y - 4};
      item.text = line.name;
      item.text_anchor = {chart.right + 30, y};
      chart.legend.push_back(std::move(item));
    }
  }

  // Each turn's wars between the lines, as the saved tables tell them.
  chart.wars.resize(span);
  // Without turns the lists of wars stay empty but exist, one a turn, so ChartEnemies can index
  // them.
  if (turns != nullptr) {
    // emplace keeps the first entry: if two lines' names fold alike, the wars go to the earlier
    // line.
    std::map<std::string, int> line_named;
    for (std::size_t l = 0; l < chart.lines.size(); ++l)
      line_named.emplace(Folded(strength.races[chart.lines[l].race].name), static_cast<int>(l));
    // Most turns list the races of the turn before: their columns are matched once.
    const GameTurn* matched = nullptr;
    std::vector<int> column_line;
    for (const GameTurn& turn : turns->turns) {
      if (turn.turn < chart.first_turn || turn.turn > chart.last_turn) continue;
      if (matched == nullptr || matched->columns != turn.columns) {
        // -1 marks a column whose race has no line; its wars are passed over below.
        column_line.assign(turn.columns.size(), -1);
        for (std::size_t c = 0; c < turn.columns.size(); ++c) {
          const auto found = line_named.find(Folded(turn.columns[c]));
          if (found != line_named.end()) column_line[c] = found->second;
        }
        matched = &turn;
      }
      std::vector<std::pair<int, int>>& wars =
          chart.wars[static_cast<std::size_t>(turn.turn - chart.first_turn)];
      // Shooter and target are positions in this turn's columns, hence the lookup through
      // column_line.
      for (const auto& [shooter, target] : turn.fire) {
        const int a = column_line[static_cast<std::size_t>(shooter)];
        const int b = column_line[static_cast<std::size_t>(target)];
        // The smaller line comes first, so fire from 2 at 5 and from 5 at 2 both become (2, 5) and
        // the sort and unique below leave one war.
        if (a >= 0 && b >= 0 && a != b) wars.emplace_back(std::min(a, b), std::max(a, b));
      }
      std::sort(wars.begin(), wars.end());
      wars.erase(std::unique(wars.begin(), wars.end()), wars.end());
    }
  }
  return chart;
}

std::optional<ChartHit> HitStrengthChart(const StrengthChart& chart, Point at, double reach) {
  // The box is widened by reach on each side, so that points on its very edge can be hit from
  // outside.
  if (chart.lines.empty() || at.x < chart.left - reach || at.x > chart.right + reach ||
      at.y < chart.top - reach || at.y > chart.bottom + reach)
    return std::nullopt;
  const std::size_t span = static_cast<std::size_t>(chart.last_turn - chart.first_turn + 1);
  std::size_t t = 0;
  if (span > 1) {
    const double turn_width = (chart.right - chart.left) / static_cast<double>(span - 1);
    const double nearest = std::round((at.x - chart.left) / turn_width);
    // Just outside the box the nearest index can fall below 0 or beyond the last turn. The clamp
    // comes before the cast, as a negative number has no place in an unsigned index.
    t = static_cast<std::size_t>(std::clamp(nearest, 0.0, static_cast<double>(span - 1)));
  }
  int best = -1;
  // Only the vertical distance in the nearest turn's column counts. A line exactly reach away is
  // still hit, and of two equally near lines the later one wins.
  double best_distance = reach;
  for (std::size_t l = 0; l < chart.lines.size(); ++l) {
    const double y = chart.y_at[l][t];
    if (std::isnan(y)) continue;
    const double distance = std::abs(y - at.y);
    if (distance <= best_distance) {
      best = static_cast<int>(l);
      best_distance = distance;
    }
  }
  if (best < 0) return std::nullopt;
  const auto turn = chart.first_turn + static_cast<std::int32_t>(t);
  // y_at holds only heights, so the point with its value is looked up in the runs, which were
  // filled in the same step.
  for (const std::vector<ChartPoint>& run : chart.lines[static_cast<std::size_t>(best)].runs)
    for (const ChartPoint& point : run)
      if (point.turn == turn) return ChartHit{best, point};
  return std::nullopt;
}

std::vector<int> ChartEnemies(const StrengthChart& chart, int line, std::int32_t turn) {
  std::vector<int> enemies;
  // Guards the index below, which counts from first_turn.
  if (turn < chart.first_turn || turn > chart.last_turn) return enemies;
  for (const auto& [a, b] : chart.wars[static_cast<std::size_t>(turn - chart.first_turn)]) {
    // The line may be either half of a pair, as pairs are stored by size and not by who fired.
    // Each pair is stored once a turn, so no enemy appears twice.
    if (a == line) enemies.push_back(b);
    if (b == line) enemies.push_back(a);
  }
  std::sort(enemies.begin(), enemies.end());
  return enemies;
}

}  // namespace tumult
