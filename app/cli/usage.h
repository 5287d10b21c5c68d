// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>

namespace tumult {

// The command line's help: the synopsis, the commands, the options, the exit status.
void PrintUsage(std::ostream& out);
// Tells of a usage error on stderr (the message, then the synopsis) and gives kExitUsage.
int UsageError(const std::string& message);

}  // namespace tumult
