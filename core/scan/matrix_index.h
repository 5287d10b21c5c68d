// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/line_list.h"

namespace tumult {

// The war matrix in a table view, addressed by race name without walking its rows: a name finds
// the row that LineList::IndexOfName would find (the first whose part before "=" equals it
// without regard to case), and a mark is set as SetWord with space and "=" would set it. The
// index follows the list's Revision(), so changes made by others between calls are picked up.
class MatrixIndex {
 public:
  explicit MatrixIndex(LineList& table);

  // The row of name, or -1 when none.
  std::int64_t Find(std::string_view name);
  // Makes the mark of column (0-based) in row "W".
  void Mark(std::size_t row, std::size_t column);

 private:
  struct Row {
    std::size_t key_offset = 0;  // the folded name in keys_
    std::size_t key_size = 0;
    std::int64_t marks_at = -1;  // where the mark of column 0 stands; -1 when irregular
  };

  // A slot of the open-addressing table: a row, or -1 when free, and the hash of its name.
  struct Slot {
    std::int64_t row = -1;
    std::uint64_t hash = 0;
  };

  // A name of 1 to 16 bytes as it was written, with the row it found. A report writes the same
  // few names again and again, so most names are told by their bytes alone, without folding.
  // The name is held as its first and its last eight bytes (of a shorter name, fewer), which
  // overlap and together with its size give every byte of it.
  struct Recent {
    static constexpr std::size_t kMaxSize = 16;
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::size_t size = 0;  // 0 when the entry is free
    std::int64_t row = -1;
  };
  static constexpr std::size_t kRecentEntries = 512;

  void Rebuild();
  void SyncWithTable();
  std::string_view KeyOf(std::int64_t row) const;
  std::int64_t FindFolded(std::string_view name);

  LineList& table_;
  std::uint64_t revision_ = 0;
  std::string keys_;
  std::vector<Row> rows_;
  std::vector<Slot> slots_;
  std::array<Recent, kRecentEntries> recent_;
  std::string folded_;  // a long name Find looks for, folded
};

}  // namespace tumult
