// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/matrix_row.h"

#include <algorithm>

#include "lib/char_set.h"
#include "lib/str.h"

namespace tumult {

std::string MatrixRow(std::string_view row, std::size_t races) {
  if (races == 0) return std::string(row);
  std::string built;
  built.reserve(row.size() + 2 * races + 2);
  // Words 2 .. races + 1 that the row already has become "-" where they stand.
  std::size_t words = 0;
  for (std::size_t pos = 0; pos < row.size();) {
    const std::size_t begin = pos;
    while (pos < row.size() && kSpaceEquals.Contains(row[pos])) ++pos;
    built.append(row.substr(begin, pos - begin));
    if (pos == row.size()) break;
    const std::size_t word = pos;
    while (pos < row.size() && !kSpaceEquals.Contains(row[pos])) ++pos;
    ++words;
    if (words >= 2 && words <= races + 1) {
      built += '-';
    } else {
      built.append(row.substr(word, pos - word));
    }
  }
  // The rest are appended, after a filler " 0" for word 1 when the row has no word at all. Only
  // a call that replaced a word before the first append has trimmed the row's end.
  if (words >= 2) TrimRightSpaces(built);
  if (words == 0) built += " 0";
  for (std::size_t n = std::max<std::size_t>(words, 1) + 1; n <= races + 1; ++n) built += " -";
  // Each SetWord trims both ends of what it gives; a later mark never brings new spaces there.
  TrimSpaces(built);
  return built;
}

}  // namespace tumult
