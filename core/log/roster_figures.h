// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/line_list.h"

namespace tumult {

// The figures a report's "Status of Players" section gives each race (Tech, Planets, ...), as
// the battle log records them.

// One word of a race's roster line past its name.
struct RosterFigure {
  std::int32_t word = 0;         // its word number in the line, from 2
  std::optional<double> number;  // set when the word is a number (a decimal comma read as a point)
  std::string text;              // the word as written when it is not
  bool operator==(const RosterFigure&) const = default;
};

// A race's roster line: its name (word 1, "_RIP" included) and its figures, words ascending.
struct RosterRace {
  std::string name;
  std::vector<RosterFigure> figures;
  bool operator==(const RosterRace&) const = default;
};

// What a report's roster says of its races.
struct RosterFigures {
  // The name of word k's figure at k - 2: the heading line's word k, or "k" when the section
  // has no headings (no line 2, or a number among its words 2 to n).
  std::vector<std::string> headings;
  std::vector<RosterRace> races;  // in roster order, only the first line of each RaceKey
  bool operator==(const RosterFigures&) const = default;
};

// The roster figures of report (cp1251). Under headings, a line's words past the last heading
// are dropped; without them every word from the second on is a figure.
RosterFigures ReadRosterFigures(const LineList& report);

// The word's value when it is a number: [+-]?[0-9]+([.,][0-9]+)?, a comma being a decimal point;
// none for one beyond the range of a double.
std::optional<double> FigureNumber(std::string_view word);

// The key by which a race is known across turns: its name with letter case folded and every
// "_RIP" (in any case) taken out.
std::string RaceKey(std::string_view name);

}  // namespace tumult
