// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/strength/strength_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/log/roster_figures.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// A change between two figures, without the noise of binary fractions (2.1 - 1 gives 1.1).
std::string ChangeText(double change) {
  // Six decimals are kept, so a change smaller than 0.0000005 either way becomes zero. A rounded
  // -0 also compares equal to 0, so the next line gives a plain "0" for both signs.
  change = std::round(change * 1e6) / 1e6;
  if (change == 0) return "0";
  // Only the plus has to be added, since the number's own text brings the minus: 3 gives "+3",
  // -1.5 gives "-1.5".
  return (change > 0 ? "+" : "") + FigureNumberText(change);
}

// Bytes from 0x80 up pass through unchanged, so the text must be UTF-8 before it comes here; the
// callers convert their cp1251 names and values first.
void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Without the cast, a platform with signed char would see a UTF-8 byte such as 0xD0 as
        // negative and escape it as a control character.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// A figure with no value shows as "-", one without a number as its recorded text.
std::string ValueText(const std::optional<FigureValue>& value) {
  if (!value) return "-";
  return value->number ? FigureNumberText(*value->number) : Cp1251ToUtf8(value->text);
}

// The number figure f gives in turn, if any.
std::optional<double> NumberOf(const RaceTurnFigures& turn, std::size_t f) {
  if (f >= turn.values.size() || !turn.values[f]) return std::nullopt;
  return turn.values[f]->number;
}

std::string Change(const RaceTurnFigures& from, const RaceTurnFigures& to, std::size_t f) {
  const std::optional<double> before = NumberOf(from, f);
  const std::optional<double> after = NumberOf(to, f);
  // A "-" means that one side has no number to compare, while two equal numbers give "0".
  return before && after ? ChangeText(*after - *before) : "-";
}

// Lines of cells, each column as wide as its widest cell (UTF-8 letters counted once); the
// first column to the left, the others to the right.
void AppendTable(std::vector<std::string>& lines,
                 const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  const auto width_of = [](const std::string& cell) {
    return static_cast<std::size_t>(std::count_if(cell.begin(), cell.end(), [](char c) {
      // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts a two-byte
      // Cyrillic letter once, where size() would make its column too wide.
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  for (const auto& row : rows) {
    // Rows may differ in length: the list of widths only grows, and a new column starts at width
    // 0.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width_of(row[c]));
  }
  for (const auto& row : rows) {
    std::string line = " ";
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The first pass made each width at least that of this cell, so the unsigned subtraction
      // cannot wrap.
      const std::string pad(widths[c] - width_of(row[c]), ' ');
      line += ' ';
      line += c == 0 ? row[c] + pad : pad + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
}

}  // namespace

std::string FigureNumberText(double value) {
  // The shortest exact text of a double takes at most 24 characters, so the buffer suffices and no
  // error check is needed. The decimal sign is a point in any locale, as JSON requires.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

const RaceStrength* FindRaceStrength(const GameStrength& strength, std::string_view name) {
  // Both names go through RaceKey, so they are compared in the same form. The first match wins,
  // and the pointer given back leads into strength.races, so it lasts only as long as that list is
  // left unchanged.
  const std::string key = RaceKey(name);
  for (const RaceStrength& race : strength.races) {
    if (RaceKey(race.name) == key) return &race;
  }
  return nullptr;
}

std::string GameStrengthJson(const GameStrength& strength,
                             const std::vector<const RaceStrength*>& races) {
  // Written as it goes: 500 turns of 254 races are some 130,000 objects.
  std::vector<std::string> figures;
  // The names are converted once here because each turn repeats them as keys.
  figures.reserve(strength.figures.size());
  for (const std::string& figure : strength.figures) figures.push_back(Cp1251ToUtf8(figure));
  std::string out = "{\"game\": ";
  AppendJsonString(out, Cp1251ToUtf8(strength.game));
  out += ", \"figures\": [";
  for (std::size_t f = 0; f < figures.size(); ++f) {
    if (f > 0) out += ", ";
    AppendJsonString(out, figures[f]);
  }
  out += "], \"races\": [";
  for (std::size_t r = 0; r < races.size(); ++r) {
    if (r > 0) out += ", ";
    out += "{\"name\": ";
    AppendJsonString(out, Cp1251ToUtf8(races[r]->name));
    out += ", \"turns\": [";
    bool first_turn = true;
    for (const RaceTurnFigures& turn : races[r]->turns) {
      out += first_turn ? "{\"turn\": " : ", {\"turn\": ";
      first_turn = false;
      out += std::to_string(turn.turn);
      out += turn.dead ? ", \"dead\": true, \"values\": {" : ", \"dead\": false, \"values\": {";
      // The index cannot decide on the comma, because missing values are skipped: when figure 0
      // has none and figure 1 has one, figure 1 is written first and takes no comma.
      bool first_value = true;
      for (std::size_t f = 0; f < turn.values.size(); ++f) {
        const std::optional<FigureValue>& value = turn.values[f];
        if (!value) continue;
        if (!first_value) out += ", ";
        first_value = false;
        // Value f belongs to figure f of the game, so a turn must not hold more values than there
        // are figures.
        AppendJsonString(out, figures[f]);
        out += ": ";
        if (value->number) {
          out += FigureNumberText(*value->number);
        } else {
          AppendJsonString(out, Cp1251ToUtf8(value->text));
        }
      }
      out += "}}";
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

std::vector<std::string> GameStrengthLines(const GameStrength& strength,
                                           const std::vector<const RaceStrength*>& races,
                                           bool series) {
  std::vector<std::string> lines;
  const std::string game = Cp1251ToUtf8(strength.game);
  if (strength.figures.empty()) {
    lines.push_back("No figures recorded for game " + game);
    return lines;
  }
  for (std::size_t f = 0; f < strength.figures.size(); ++f) {
    if (f > 0) lines.emplace_back();
    lines.push_back(Cp1251ToUtf8(strength.figures[f]) + ":");
    std::vector<std::vector<std::string>> rows = {
        {"race", "turn", "value", "since turn before", "since first turn"}};
    for (const RaceStrength* race : races) {
      // The first and last turns are read directly, so each race passed in must have at least one
      // turn.
      const RaceTurnFigures& last = race->turns.back();
      const RaceTurnFigures& first = race->turns.front();
      // With a single turn there is no turn before; last merely stands in, and both change cells
      // below show "-" rather than "0". For turns with 4, 5 and 7 the row shows 7, +2 and +3.
      const RaceTurnFigures& before = race->turns.size() > 1 ? race->turns.end()[-2] : last;
      rows.push_back({Cp1251ToUtf8(race->name) + (last.dead ? " (dead)" : ""),
                      std::to_string(last.turn), ValueText(last.values[f]),
                      race->turns.size() > 1 ? Change(before, last, f) : "-",
                      race->turns.size() > 1 ? Change(first, last, f) : "-"});
    }
    AppendTable(lines, rows);
  }
  if (series && !races.empty()) {
    const RaceStrength& race = *races.front();
    lines.emplace_back();
    lines.push_back(Cp1251ToUtf8(race.name) + ", turn by turn:");
    std::vector<std::vector<std::string>> rows(1, {"turn"});
    for (const std::string& figure : strength.figures) rows[0].push_back(Cp1251ToUtf8(figure));
    for (const RaceTurnFigures& turn : race.turns) {
      // The reference holds only until rows grows again, which happens at the next turn.
      std::vector<std::string>& row = rows.emplace_back();
      row.push_back(std::to_string(turn.turn) + (turn.dead ? " (dead)" : ""));
      for (const std::optional<FigureValue>& value : turn.values) row.push_back(ValueText(value));
    }
    AppendTable(lines, rows);
  }
  return lines;
}

}  // namespace tumult
