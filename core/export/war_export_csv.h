// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_picture.h"

namespace tumult {

// The war matrix as CSV (RFC 4180, UTF-8, CR LF, every field quoted): a header row of "" and
// the race names, then one row a race: its name and "W" or "" per column. Names as the table
// writes them, but one that starts with "=", "+", "-", "@", a tab or a carriage return gets a
// leading "'", so that a spreadsheet shows it and runs no formula; where two rows bear one name,
// the first row and column of it hold the marks.
std::string WarExportCsv(const WarPicture& picture);

}  // namespace tumult
