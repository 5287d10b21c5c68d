#pragma once

#include <cstdint>
#include <string_view>

#include "core/fire_source.h"
#include "core/matrix_index.h"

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

// A battle: the line holds "FIRES", "ON" and ":" (letter case aside) and its words 1 and 5 name
// rows. Else, when look_up_bombings, a bombing: the line holds "DAMAGED" or "WIPED" and its
// words 1 and 2 name rows. A line taken as a battle is never a bombing.
LineFire FindLineFire(MatrixIndex& matrix, std::string_view line, bool look_up_bombings);
