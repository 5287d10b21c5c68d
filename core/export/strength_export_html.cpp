// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/strength_export_html.h"

#include <algorithm>

#include "core/picture/markup_text.h"
#include "core/picture/strength_chart.h"
#include "core/picture/strength_chart_svg.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// Builds the strength section as one HTML string: it finds the first and last recorded turn over
// the races, draws an SVG chart for each numeric figure, then tabulates the last turn. Names and
// texts arrive in cp1251 and are converted and escaped before they go in. A missing turn or figure
// travels as a null pointer and ends as an empty cell.
constexpr double kChartWidth = 900, kChartHeight = 420;

// A binary search, so race.turns must be sorted by turn. lower_bound may stop at a later turn:
// with turns 3 and 5 recorded and 4 wanted it finds 5, which the check turns into null.
const RaceTurnFigures* TurnOf(const RaceStrength& race, std::int32_t turn) {
  const auto found = std::lower_bound(
      race.turns.begin(), race.turns.end(), turn,
      [](const RaceTurnFigures& figures, std::int32_t wanted) { return figures.turn < wanted; });
  return found != race.turns.end() && found->turn == turn ? &*found : nullptr;
}

// A null turn, a figure past the turn's values and an empty slot all give null, so TurnOf's result
// can be passed on unchecked.
const FigureValue* ValueOf(const RaceTurnFigures* turn, std::size_t figure) {
  if (turn == nullptr || figure >= turn->values.size() || !turn->values[figure]) return nullptr;
  return &*turn->values[figure];
}

std::string Cell(const FigureValue* value) {
  if (value == nullptr) return "";
  if (value->number) return ChartValueText(*value->number, StrengthMeasure::kAbsolute);
  return EscapeMarkup(Cp1251ToUtf8(value->text));
}

void LastTurnTable(std::string& html, const GameStrength& strength, std::int32_t last) {
  html += "<h3>Turn " + std::to_string(last) +
          "</h3>\n<div class=\"scroll\"><table class=\"strength\">\n<thead><tr><th>Race</th>";
  for (const std::string& figure : strength.figures) {
    const std::string name = EscapeMarkup(Cp1251ToUtf8(figure));
    html += "<th scope=\"col\">" + name + "</th><th scope=\"col\" title=\"" + name +
            ": change since turn " + std::to_string(last - 1) + "\">\u00b1</th>";
  }
  html += "</tr></thead>\n<tbody>\n";
  for (const RaceStrength& race : strength.races) {
    const RaceTurnFigures* now = TurnOf(race, last);
    // A race whose records stop before the last turn gets no row.
    if (now == nullptr) continue;
    const RaceTurnFigures* before = TurnOf(race, last - 1);
    html += std::string("<tr") + (now->dead ? " class=\"dead\"" : "") + "><th scope=\"row\">" +
            EscapeMarkup(Cp1251ToUtf8(race.name)) + (now->dead ? " (dead)" : "") + "</th>";
    for (std::size_t f = 0; f < strength.figures.size(); ++f) {
      const FigureValue* value = ValueOf(now, f);
      const FigureValue* was = ValueOf(before, f);
      html += "<td>" + Cell(value) + "</td><td>";
      // Needs a number on both turns: 150 now and 120 before give a change of 30, while a gap at
      // turn last - 1 leaves the cell empty, even if older turns are recorded.
      if (value != nullptr && was != nullptr && value->number && was->number)
        html += ChartValueText(*value->number - *was->number, StrengthMeasure::kChange);
      html += "</td>";
    }
    html += "</tr>\n";
  }
  html += "</tbody></table></div>\n";
}

}  // namespace

std::string StrengthHtmlSection(const GameStrength& strength) {
  std::int32_t first = 0, last = 0;
  bool any = false;
  for (const RaceStrength& race : strength.races) {
    if (race.turns.empty()) continue;
    // The first race with turns sets both bounds; compared with the initial 0, first would stay 0.
    first = any ? std::min(first, race.turns.front().turn) : race.turns.front().turn;
    last = any ? std::max(last, race.turns.back().turn) : race.turns.back().turn;
    any = true;
  }
  std::string html = "<h2>Strength</h2>\n";
  if (!any) return html + "<p>No roster of this game is recorded.</p>\n";
  html += "<p>The races' figures as the players' lists give them, turns " + std::to_string(first) +
          "-" + std::to_string(last) +
          "; a turn without a record is a gap, a cross marks where a race died.</p>\n";
  for (const std::size_t figure : NumericFigures(strength)) {
    const StrengthChart chart = LayOutStrengthChart(strength, figure, StrengthMeasure::kAbsolute,
                                                    nullptr, kChartWidth, kChartHeight);
    html += "<div class=\"chart scroll\">\n" + StrengthChartSvg(chart, false) + "</div>\n";
  }
  LastTurnTable(html, strength, last);
  return html;
}

}  // namespace tumult
