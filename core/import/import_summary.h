// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/run/run_result.h"

namespace tumult {

// One table an import made or found unchanged.
struct ImportedTurn {
  std::int32_t turn = 0;
  std::string table;                 // its path
  bool written = false;              // false: unchanged
  std::vector<std::string> reports;  // the group's source names as used
};

// One game an import found, its turns ascending.
struct ImportedGame {
  std::string game;  // cp1251
  std::vector<ImportedTurn> turns;
};

// What an import did: the games in the order found, the sources passed over and why, and the
// messages of what could not be read at all.
struct ImportSummary {
  std::vector<ImportedGame> games;
  std::vector<PassedOver> passed_over;
  std::vector<std::string> errors;
};

// A line a game ("Sirius: turns 1-14, 14 tables (11 written, 3 unchanged), 38 reports"), then a
// line a source passed over ("passed over: <source>: <reason>"), in UTF-8.
std::string ImportSummaryText(const ImportSummary& summary);
// The summary as one JSON document: {"games": [{"game", "turns": [{"turn", "table", "state",
// "reports"}]}], "passed_over": [{"source", "reason"}]}, with a line end.
std::string ImportSummaryJson(const ImportSummary& summary);

}  // namespace tumult
