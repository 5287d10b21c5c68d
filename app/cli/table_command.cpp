#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/commands.h"
#include "app/cli/headless_start.h"
#include "app/cli/outcome.h"
#include "app/cli/progress_display.h"
#include "app/cli/usage.h"
#include "core/run/runs.h"
#include "core/workspace/headless_workspace.h"

namespace tumult {

// table REPORT [OUT]: the batch run of the window's first tick.
int RunTableCommand(const CliOptions& options, const std::vector<std::string>& command_args) {
  const CommandArgs split = SplitCommandArgs(command_args);
  if (!split.error.empty()) return UsageError(split.error);
  const std::vector<std::string>& args = split.positionals;
  if (args.empty()) return UsageError("table needs a REPORT");
  if (args.size() > 2) return UsageError("table takes REPORT and OUT only");
  HeadlessWorkspace views(ReportHold::kMapped);
  StartHeadless(views, options);
  RunResult result;
  {
    const ProgressDisplay progress(views);
    result = ProcessCommandLineReport(views, options.app_folder, args);
  }
  return EndCommand(options, result, views.TableView());
}

}  // namespace tumult
