// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/log/fire_source.h"

namespace tumult {

// The evidence a scan gathers for the battle log: for each shooter row, target row, kind and
// whether the bombing switch counted it, the number of lines and the first three of them. Only
// cells that fire take room, in a flat open-addressed table, so noting a line allocates nothing
// but when a new cell appears or the table grows.
class FireEvidence {
 public:
  static constexpr std::size_t kKeptLines = 3;

  struct Cell {
    std::size_t shooter = 0, target = 0;  // matrix rows, 0-based
    FireKind kind = FireKind::kBattle;
    bool counted = true;
    std::int64_t lines = 0;
    std::array<std::int64_t, kKeptLines> first{};  // line numbers from 1; lines of them used
  };

  // One more line (number counted from 1) of shooter's fire on target. Lines are noted in
  // ascending order.
  void Note(std::size_t shooter, std::size_t target, FireKind kind, bool counted,
            std::int64_t line);
  // Adds the evidence of a scan of the lines after this one's: counts added, the first three
  // lines kept in order. Two scans of consecutive parts of a report, merged, give the scan of
  // the whole.
  void Merge(const FireEvidence& later);
  // The cells, ordered by shooter, target, kind (battle first) and counted (counted first).
  std::vector<Cell> Cells() const;
  bool Empty() const { return used_ == 0; }

 private:
  static std::uint64_t KeyOf(std::size_t shooter, std::size_t target, FireKind kind, bool counted);
  Cell& Find(std::uint64_t key, std::size_t shooter, std::size_t target, FireKind kind,
             bool counted);
  void Grow();

  struct Slot {
    std::uint64_t key = 0;  // 0 when free
    Cell cell;
  };
  std::vector<Slot> slots_;  // a power of two in size, at most half used
  std::size_t used_ = 0;
};

}  // namespace tumult
