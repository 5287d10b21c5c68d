#pragma once

#include <string>

#include "core/table/table_reader.h"
#include "lib/line_list.h"

namespace tumult {

// The previous turn's table beside a saved table, found as the comparison finds it: the first
// file of table_path's folder matching "*.txt", in name order without regard to case, that the
// table reader accepts with header's game (exact bytes) and header's turn - 1 and whose body
// holds rows. True and its whole document in previous when there is one. Throws FileError when
// the folder cannot be listed or a file read.
bool FindPreviousTurnTable(const std::string& table_path, const TableHeader& header,
                           LineList& previous);

}  // namespace tumult
