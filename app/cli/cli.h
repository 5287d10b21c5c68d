// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "app/cli/commands.h"

namespace tumult {

// tumult1-cli [OPTIONS] COMMAND [ARGS]: the options before the command read into a copy of
// defaults, then the command of commands.h run. Gives the exit status; a file error (or any
// other exception) is told on stderr and gives kExitFileError.
int RunCli(const std::vector<std::string>& args, CliOptions defaults = {});

}  // namespace tumult
