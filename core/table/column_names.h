// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/line_list.h"

namespace tumult {

// The races of a saved table's columns. Column j belongs to the race of body row j; a race that
// died keeps its identity, so its "_RIP" does not count in its column's name.

// Word 2 of a body row (delimiter blank), blanks trimmed, every "_RIP" in it removed.
std::string ColumnName(std::string_view row);
// The column names of body rows, in their order; names may repeat or be empty.
std::vector<std::string> ColumnNames(const LineList& rows);

}  // namespace tumult
