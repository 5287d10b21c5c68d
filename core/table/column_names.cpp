// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/column_names.h"

#include "lib/char_set.h"
#include "lib/str.h"

namespace tumult {

namespace {

constexpr std::string_view kRip = "_RIP";

}  // namespace

bool IsOutName(std::string_view name) { return name.find(kRip) != std::string_view::npos; }

std::string ColumnName(std::string_view row) {
  const std::string_view word = TrimmedSpaces(WordView(kSpaceOnly, row, 2));
  // Each occurrence in the row's word is taken out once, left to right, as a replace-all does.
  std::string name;
  name.reserve(word.size());
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t rip = word.find(kRip, at);
    name.append(word.substr(at, rip - at));
    if (rip == std::string_view::npos) break;
    at = rip + kRip.size();
  }
  return name;
}

std::vector<std::string> ColumnNames(const LineList& rows) {
  std::vector<std::string> names;
  names.reserve(rows.Count());
  for (std::size_t i = 0; i < rows.Count(); ++i) names.push_back(ColumnName(rows[i]));
  return names;
}

}  // namespace tumult
