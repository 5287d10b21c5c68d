// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/line_list.h"
#include "lib/yield.h"

namespace tumult {

// Reading a saved war table back.

struct TableHeader {
  std::string game;
  std::int32_t turn = -1;
  std::int32_t races = 0, planets = 0, size = 0;
};

// The game line as the table writer writes it: "Game : <game> Turn = <turn>".
std::string WrittenGameLine(std::string_view game, std::string_view turn);

// Game and turn from the "Game" line, the figures from the last "Races" line above it. True when
// a game name and a whole turn number were read. A line in the writer's form whose game holds no
// blank gives that game whole, its ":" and "=" too (the words of the line would cut it). Every call
// starts header afresh: game empty, turn -1, the figures 0.
bool ReadTableHeader(const LineList& document, TableHeader& header,
                     const YieldFn& yield = NoYield());
// Leaves only the body rows in document (between the first line holding 11 "-" and the next
// holding 11 "="); rule and heading are the last 11 "=" line above the body and the line below it.
void ExtractTableBody(LineList& document, std::string& rule, std::string& heading,
                      const YieldFn& yield = NoYield());
// A copy of document's body rows, as ExtractTableBody leaves them.
LineList TableBody(const LineList& document);
// Word 2 of a body row, its race's name; empty when it holds "_RIP".
std::string_view RowName(std::string_view row);
// Word 1 converted (failures taken as they come) and word 2 (empty when it holds "_RIP").
void ParseTableRow(std::string_view row, std::int32_t& number, std::string& name);
// The marks of the first row named name (exact bytes), blanks trimmed; empty when none.
std::string FindRaceRow(const LineList& rows, std::string_view name);
// The marks of row, named name: what follows the name's first occurrence, blanks trimmed.
std::string RowMarks(std::string_view row, std::string_view name);

}  // namespace tumult
