// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>

#include "app/cli/command_table.h"

namespace tumult {

// The command line's help: the synopsis, the commands, the options, the exit status.
void PrintUsage(std::ostream& out);
// `COMMAND --help`: that command's synopsis, summary, own options and exit statuses, all from
// its entry in the command table.
void PrintCommandUsage(std::ostream& out, const CommandEntry& command);
// Tells of a usage error on stderr (the message, then the synopsis) and gives kExitUsage.
int UsageError(const std::string& message);

}  // namespace tumult
