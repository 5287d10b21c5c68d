// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumult {

// The matrix row of a race as the table view holds it while it is built: row ("Name=") with
// words 2 to races + 1 (words split by space and "=") set to the mark "-", as races calls of
// SetWord(kSpaceEquals, ..., 2 .. races + 1, "-") in turn would leave it, at a cost linear in the
// row's size whatever the name holds.
std::string MatrixRow(std::string_view row, std::size_t races);

}  // namespace tumult
