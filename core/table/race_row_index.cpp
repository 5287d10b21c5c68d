// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/race_row_index.h"

#include "core/table/table_reader.h"

namespace tumult {

RaceRowIndex::RaceRowIndex(const LineList& rows) : rows_(rows) {
  first_row_.reserve(rows.Count());
  for (std::size_t i = 0; i < rows.Count(); ++i) {
    const std::string_view name = RowName(rows[i]);
    if (!name.empty()) first_row_.emplace(name, i);  // a later row of the name stays unseen
  }
}

std::string RaceRowIndex::Marks(std::string_view name) const {
  const auto found = first_row_.find(name);
  return found == first_row_.end() ? std::string() : RowMarks(rows_[found->second], name);
}

}  // namespace tumult
