// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "app/cli/commands.h"
#include "lib/line_list.h"

namespace tumult {

// What the commands print. The terminal gets UTF-8; the documents are cp1251.

// The saved document's path on stdout, or with --print the document itself in UTF-8; throws
// FlushStandardOutput's FileError when it does not arrive.
void PrintWritten(const CliOptions& options, const std::string& path, const LineList& document);
// "tumult1-cli: " and message on stderr; a message that is not UTF-8 is taken as cp1251. A
// message whose reason is the system's "Cannot allocate memory" is followed by kOutOfMemoryText.
void PrintError(std::string_view message);

}  // namespace tumult
