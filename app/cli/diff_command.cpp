// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/command_args.h"
#include "app/cli/commands.h"
#include "app/cli/headless_start.h"
#include "app/cli/outcome.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/run/outcome_text.h"
#include "core/run/turn_difference.h"
#include "core/workspace/headless_workspace.h"
#include "lib/file_error.h"
#include "lib/files.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tumult {

namespace {

// What stands at path instead of a plain file.
std::string WhyNoTable(const std::string& path) {
  std::error_code error;
  switch (std::filesystem::status(path, error).type()) {
    case std::filesystem::file_type::not_found:
      return "no such file";
    case std::filesystem::file_type::directory:
      return "a folder, not a file";
    case std::filesystem::file_type::none:
      return error.message();
    default:
      return "not a regular file";
  }
}

}  // namespace

// diff TABLE: the comparison button, TABLE standing for the file chosen in the open dialog. Turns
// not saved between TABLE and the table it was compared with are named on stderr.
int RunDiffCommand(const CliOptions& options, const std::vector<std::string>& command_args) {
  const CommandArgs split = SplitCommandArgs(command_args);
  if (!split.error.empty()) return UsageError(split.error);
  const std::vector<std::string>& args = split.positionals;
  if (args.empty()) return UsageError("diff needs a TABLE");
  if (args.size() > 1) return UsageError("diff takes one TABLE only");
  // The dialog lets the user choose only a plain file that exists; without this check a missing
  // file would pass for a folder without tables. Like a missing REPORT, it is a file-system error.
  std::error_code error;
  const std::string table = std::filesystem::absolute(args[0], error).string();
  if (error || !FileExists(table))
    throw FileError("Unable to read " + args[0] + ": " + WhyNoTable(table));

  HeadlessWorkspace views;
  StartHeadless(views, options);
  views.SetDialogAnswer(table);
  const RunResult result = CompareChosenTable(views, options.app_folder);
  // stdout holds the document's path alone; what was compared over goes beside it.
  if (result.missed_turns) PrintError(MissedTurnsText(*result.missed_turns));
  return EndCommand(options, result, views.TableView());
}

}  // namespace tumult
