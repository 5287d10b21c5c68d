#pragma once

#include <string>

#include "lib/line_list.h"

// Loads a report into lines. A report saved again by a modern editor is UTF-8: a file that is
// valid UTF-8 and holds characters beyond ASCII is converted to cp1251 (a character cp1251
// lacks becomes "?"); any other file is taken byte for byte. Throws FileError.
void LoadReportFile(LineList& lines, const std::string& path);
