// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/commands.h"
#include "app/cli/headless_start.h"
#include "app/cli/outcome.h"
#include "app/cli/progress_display.h"
#include "app/cli/protected_out.h"
#include "app/cli/usage.h"
#include "core/messages.h"
#include "core/run/runs.h"
#include "core/workspace/headless_workspace.h"
#include "lib/fill_in.h"

namespace tumult {

// table REPORT [OUT]: the batch run of the window's first tick.
int RunTableCommand(const CliOptions& options, const std::vector<std::string>& command_args) {
  const CommandArgs split = SplitCommandArgs(command_args);
  if (!split.error.empty()) return UsageError(split.error);
  const std::vector<std::string>& args = split.positionals;
  if (args.empty()) return UsageError(Tr("table needs a REPORT"));
  if (args.size() > 2) return UsageError(Tr("table takes REPORT and OUT only"));
  // OUT is checked before the workspace exists, so a refused one costs no run: "table a.rep a.rep"
  // stops here, as OUT is the report itself.
  if (args.size() == 2) {
    const std::string kept = ProtectedOut(args[1], options.app_folder, args[0], Tr("the report"));
    if (!kept.empty())
      return UsageError(FillIn(Tr("table: OUT {1} is {2}: not replaced"), {args[1], kept}));
  }
  HeadlessWorkspace views(ReportHold::kMapped);
  StartHeadless(views, options);
  // Declared outside the block because EndCommand needs it after the display is gone.
  RunResult result;
  {
    // The block bounds the display's life: it covers the whole run, and its line is wiped before
    // EndCommand reports the outcome. It also has to end before views, to which it holds a
    // reference.
    const ProgressDisplay progress(views);
    result = ProcessCommandLineReport(views, options.app_folder, args);
  }
  return EndCommand(options, result, views.TableView());
}

}  // namespace tumult
