// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/line_list.h"

namespace tumult {

// The comparison's rule: what changed in the marks between two turns' tables. Texts are cp1251.

// A blank string as long as the longer input, with "W" (current holds "W") or "-" where the two
// differ within the shorter one; empty when either is empty. No length cap.
std::string CompareMarks(std::string_view current, std::string_view previous);
// One line for each race of the current body rows (in their order, "_RIP" rows and races
// without marks in either table passed over) whose marks differ from the previous body rows':
// its number in three digits, its name padded to width, and CompareMarks of the two. Two rows
// sharing a name both take the first. When the two tables' column names differ (a race joined
// or left), the previous marks are followed by race name instead of by position, a race new in
// the game reading "-".
std::vector<std::string> ChangedRaceLines(const LineList& current, const LineList& previous,
                                          int width);

}  // namespace tumult
