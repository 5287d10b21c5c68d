// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/column_names.h"

#include "lib/char_set.h"
#include "lib/race_name.h"
#include "lib/str.h"

namespace tumult {

std::string ColumnName(std::string_view row) {
  return WithoutRip(TrimmedSpaces(WordView(kSpaceOnly, row, 2)));
}

std::vector<std::string> ColumnNames(const LineList& rows) {
  std::vector<std::string> names;
  names.reserve(rows.Count());
  // An empty or repeated name is kept as an entry of its own, so name i still belongs to row i.
  for (std::size_t i = 0; i < rows.Count(); ++i) names.push_back(ColumnName(rows[i]));
  return names;
}

}  // namespace tumult
