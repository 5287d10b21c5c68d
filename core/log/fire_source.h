// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumult {

// What one logged report says of one shooter's fire on one target: the evidence behind a mark.

enum class FireKind { kBattle, kBombing };

struct EvidenceLine {
  std::int64_t line = 0;  // counted from 1 in the report file, as the report view numbers lines
  std::string text;       // the line without its line end, cp1251
  bool operator==(const EvidenceLine&) const = default;
};

struct FireSource {
  std::string report;  // the report's file name (no folder), cp1251
  std::string sha256;  // of the report file's bytes, lower-case hex
  std::string owner;   // the report's owner; empty for a full report
  FireKind kind = FireKind::kBattle;
  bool counted = true;  // the bombing switch counted it (battles always count)
  std::int64_t lines = 0;
  std::vector<EvidenceLine> evidence;  // the first three lines, ascending
};

}  // namespace tumult
