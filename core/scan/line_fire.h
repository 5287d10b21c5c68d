// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "core/log/fire_source.h"
#include "core/scan/keyword_scan.h"
#include "core/scan/matrix_index.h"
#include "lib/char_set.h"
#include "lib/word_fields.h"

namespace tumult {

// The rows a report line names as shooter and target; -1 for a word missing or naming no row.
struct RowPair {
  std::int64_t shooter = -1, target = -1;
  bool Found() const { return shooter >= 0 && target >= 0; }
};

// What one report line shows, read as the battle scan reads it.
struct LineFire {
  FireKind kind = FireKind::kBattle;
  RowPair rows;  // not Found(): the line shows no fire of rows
};

// The rows that words first and second of line name.
inline RowPair FindByWords(MatrixIndex& matrix, std::string_view line, std::int32_t first,
                           std::int32_t second) {
  const std::string_view attacker = WordView(kTabSpace, line, first);
  if (attacker.empty()) return {};
  const std::int64_t row = matrix.Find(attacker);
  if (row < 0) return {};
  const std::string_view attacked = WordView(kTabSpace, line, second);
  if (attacked.empty()) return {};
  return {row, matrix.Find(attacked)};
}

// A battle: the line holds "FIRES", "ON" and ":" (letter case aside) and its words 1 and 5 name
// rows. Else, when look_up_bombings, a bombing: the line holds "DAMAGED" or "WIPED" and its
// words 1 and 2 name rows. A line taken as a battle is never a bombing. Inline, as the scans
// call it for every line.
inline LineFire FindLineFire(MatrixIndex& matrix, std::string_view line, bool look_up_bombings) {
  const LineKeywords keywords = FindKeywords(line);
  if (keywords.battle) {
    const RowPair rows = FindByWords(matrix, line, 1, 5);
    if (rows.Found()) return {FireKind::kBattle, rows};
  }
  if (keywords.bombing && look_up_bombings) {
    return {FireKind::kBombing, FindByWords(matrix, line, 1, 2)};
  }
  return {};
}

}  // namespace tumult
