// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/table/table_reader.h"
#include "lib/line_list.h"
#include "lib/yield.h"

namespace tumult {

// Reads candidate k (from 0, in the search's order) into document; false when there is none.
// May throw FileError.
using ReadCandidate = std::function<bool(std::size_t k, LineList& document)>;

// The search for the previous turn's table: reads the candidates into document one by one and
// takes the first that the table reader accepts with header's game (exact bytes) and header's
// turn - 1 and whose body holds rows. True when there is one: its whole document in previous,
// its header in found, and document left holding its body rows. Otherwise document holds the
// last candidate as read (only its body when its header matched). yield goes to the table
// reader. Throws what read throws.
bool FindPreviousTurnTable(const TableHeader& header, const ReadCandidate& read, LineList& document,
                           LineList& previous, TableHeader& found,
                           const YieldFn& yield = NoYield());

// The previous turn's table beside a saved table, found as the comparison finds it: the search
// over the files of table_path's folder matching "*.txt", in name order without regard to case.
// True and its whole document in previous when there is one. Throws FileError when the folder
// cannot be listed or a file read.
bool FindPreviousTurnTable(const std::string& table_path, const TableHeader& header,
                           LineList& previous);

}  // namespace tumult
