// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lib/line_list.h"

namespace tumult {

// The body rows of a saved table found by race name in constant time: what FindRaceRow finds,
// the first row of each name. The rows must outlive the index and stay unchanged meanwhile.
class RaceRowIndex {
 public:
  explicit RaceRowIndex(const LineList& rows);
  // FindRaceRow(rows, name): the marks of the first row named name, empty when none.
  std::string Marks(std::string_view name) const;

 private:
  const LineList& rows_;
  std::unordered_map<std::string_view, std::size_t> first_row_;
};

}  // namespace tumult
