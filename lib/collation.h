// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lib/line_list.h"

#include <string>
#include <vector>

namespace tumult {

// Sorts cp1251 lines in ascending order without regard to letter case, as the user's locale
// orders text (LC_ALL, LC_COLLATE or LANG; ICU's root order when that is C or POSIX, so that Ё
// sorts with Е). The sort is stable: lines that compare equal keep their order.
void SortCaseInsensitive(std::vector<std::string>& lines);
// The same sort on the lines of a list.
void SortCaseInsensitive(LineList& lines);

}  // namespace tumult
