// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/commands.h"
#include "app/cli/war_file_command.h"

namespace tumult {

// graph TABLE OUT: the war picture of a saved table as SVG, PNG or DOT.
int RunGraphCommand(const CliOptions& options, const std::vector<std::string>& args) {
  return RunWarFileCommand("graph", true, options, args);
}

}  // namespace tumult
