// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/table_reader.h"

#include "core/table/column_names.h"
#include "lib/char_set.h"
#include "lib/parse_integer.h"
#include "lib/race_name.h"
#include "lib/str.h"

namespace tumult {

namespace {

// Both rules are recognised by these 11-character runs, so a rule shorter than 11 characters
// (a table of no races, or of one short name) is not.
constexpr std::string_view kEqualsMarker = "===========";
constexpr std::string_view kMinusMarker = "-----------";

// ParseInteger's value, also when the conversion fails (the digits read before the bad
// character; 0 for an empty text).
std::int32_t ValueOf(std::string_view text) {
  std::int32_t value = 0;
  ParseInteger(text, value);
  return value;
}

std::string_view HeaderWord(std::string_view line, std::int32_t n) {
  return TrimmedSpaces(WordView(kSpaceColonEquals, line, n));
}

constexpr std::string_view kGameLineStart = "Game : ";
constexpr std::string_view kGameLineTurn = " Turn = ";

// Game and turn of a line in the writer's form whose game holds no blank (the last " Turn = "
// ends the game); false for any other line.
bool ReadWrittenGameLine(std::string_view line, std::string& game, std::int32_t& turn) {
  const std::size_t at = line.rfind(kGameLineTurn);
  if (!line.starts_with(kGameLineStart) || at == std::string_view::npos ||
      at <= kGameLineStart.size())
    return false;
  const std::string_view name = line.substr(kGameLineStart.size(), at - kGameLineStart.size());
  if (name.find(' ') != std::string_view::npos) return false;
  std::int32_t number = 0;
  if (!ParseInteger(line.substr(at + kGameLineTurn.size()), number)) return false;
  game = name;
  turn = number;
  return true;
}

}  // namespace

std::string WrittenGameLine(std::string_view game, std::string_view turn) {
  return std::string(kGameLineStart) + std::string(game) + std::string(kGameLineTurn) +
         std::string(turn);
}

bool ReadTableHeader(const LineList& document, TableHeader& header, const YieldFn& yield) {
  header.game.clear();
  header.turn = -1;
  header.races = header.planets = header.size = 0;
  bool result = false;
  // Figures are read only above the first game line, so the "WAR between Races" caption
  // below it is never taken for them.
  bool before_game_line = true;
  for (std::size_t i = 0; i < document.Count(); ++i) {
    yield();
    const std::string_view line = TrimmedSpaces(document[i]);
    if (!line.empty()) {
      if (before_game_line && Contains(line, "Races")) {
        header.races = ValueOf(HeaderWord(line, 2));
        header.planets = ValueOf(HeaderWord(line, 4));
        header.size = ValueOf(HeaderWord(line, 6));
      }
      // Every game line is read, the scan never ends early: a later one overwrites game and
      // turn, while a result once true stays true.
      if (Contains(line, "Game")) {
        before_game_line = false;
        if (ReadWrittenGameLine(line, header.game, header.turn)) {
          result = true;
        } else {
          const std::string_view turn_word = HeaderWord(line, 4);
          header.game = turn_word;
          if (!turn_word.empty() && ParseInteger(turn_word, header.turn)) {
            header.game = HeaderWord(line, 2);
            if (!header.game.empty()) result = true;
          }
        }
      }
    }
    yield();
  }
  return result;
}

void ExtractTableBody(LineList& document, std::string& rule, std::string& heading,
                      const YieldFn& yield) {
  rule.clear();
  heading.clear();
  const std::size_t count = document.Count();
  if (count == 0) return;

  // Head pass: everything down to and including the first line with 11 minus signs goes;
  // the last line with 11 equals signs met on the way gives rule and heading.
  std::size_t body_start = count;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view line = document[i];
    if (Contains(line, kEqualsMarker)) {
      rule = line;
      if (i + 1 < count) heading = document[i + 1];
    }
    yield();
    if (Contains(line, kMinusMarker)) {
      body_start = i + 1;
      break;
    }
  }
  document.DeleteRange(0, body_start);

  // Tail pass: the rows end at the next line with 11 equals signs; it and all after it go.
  const std::size_t remaining = document.Count();
  std::size_t body_end = remaining;
  for (std::size_t i = 0; i < remaining; ++i) {
    yield();
    if (Contains(document[i], kEqualsMarker)) {
      body_end = i;
      break;
    }
  }
  document.DeleteRange(body_end, remaining);
}

LineList TableBody(const LineList& document) {
  LineList body;
  body.Assign(document);
  std::string rule, heading;
  ExtractTableBody(body, rule, heading);
  return body;
}

// The race name of a body row as a view into it; empty for a name holding "_RIP", which the
// game writes behind a race that is out, so such a row never matches.
std::string_view RowName(std::string_view row) {
  const std::string_view name = TrimmedSpaces(WordView(kSpaceOnly, row, 2));
  return IsOutName(name) ? std::string_view() : name;
}

void ParseTableRow(std::string_view row, std::int32_t& number, std::string& name) {
  number = ValueOf(WordView(kSpaceOnly, row, 1));
  name = RowName(row);
}

std::string FindRaceRow(const LineList& rows, std::string_view name) {
  for (std::size_t i = 0; i < rows.Count(); ++i) {
    const std::string_view row = rows[i];
    const std::string_view row_name = RowName(row);
    if (!row_name.empty() && row_name == name) return RowMarks(row, name);
  }
  return std::string();
}

std::string RowMarks(std::string_view row, std::string_view name) {
  // What follows the first occurrence of the name in the row, wherever that occurrence stands.
  return std::string(TrimmedSpaces(row.substr(row.find(name) + name.size())));
}

}  // namespace tumult
