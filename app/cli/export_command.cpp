// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/commands.h"
#include "app/cli/war_file_command.h"

namespace tumult {

// export TABLE OUT: a saved table with its picture as CSV, JSON or a web page.
int RunExportCommand(const CliOptions& options, const std::vector<std::string>& args) {
  return RunWarFileCommand("export", false, options, args);
}

}  // namespace tumult
