// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/commands.h"
#include "app/cli/headless_start.h"
#include "app/cli/outcome.h"
#include "app/cli/progress_display.h"
#include "app/cli/usage.h"
#include "core/messages.h"
#include "core/run/runs.h"
#include "core/workspace/headless_workspace.h"
#include "lib/app_folder.h"
#include "lib/fill_in.h"

namespace tumult {

// merge [FOLDER]: the process button with the merge switch on.
int RunMergeCommand(const CliOptions& options, const std::vector<std::string>& command_args) {
  // Arguments are checked first, then the workspace is started, set up for merging and run, and
  // EndCommand turns the result into output and an exit status.
  const CommandArgs split = SplitCommandArgs(command_args);
  if (!split.error.empty()) return UsageError(split.error);
  const std::vector<std::string>& args = split.positionals;
  if (args.size() > 1) return UsageError(Tr("merge takes one FOLDER only"));
  HeadlessWorkspace views(ReportHold::kMapped);
  StartHeadless(views, options);
  // Without FOLDER the merge folder stays as StartHeadless left it.
  if (!args.empty()) views.SetMergeFolder(WithTrailingSlash(args[0]));
  views.SetMergeMask(options.mask);
  views.SetSwitch(Workspace::Switch::kMerge, true);
  RunResult result;
  {
    // The inner block ends the display before EndCommand prints: its destructor joins the drawing
    // thread, which wipes its line, so progress text cannot mix with messages on stderr.
    const ProgressDisplay progress(views);
    result = ProcessChosenReports(views, options.app_folder);
  }
  return EndCommand(options, result, views.TableView());
}

}  // namespace tumult
