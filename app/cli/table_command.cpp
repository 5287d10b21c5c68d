#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/finish.h"
#include "app/cli/headless_start.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/headless_views.h"
#include "core/runs.h"

// table REPORT [OUT]: the batch run of the window's first tick.
int RunTableCommand(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.empty()) return UsageError("table needs a REPORT");
  if (args.size() > 2) return UsageError("table takes REPORT and OUT only");
  HeadlessViews views(HeadlessViews::ReportFiles::kMapped);
  StartHeadless(views, options);
  const RunResult result = BatchRun(views, options.app_folder, args);
  if (!result.written) {
    if (views.Messages().empty()) PrintError(args[0] + " is no turn report: no war table written");
    for (const std::string& message : views.Messages()) PrintError(args[0] + ": " + message);
    return kExitNoDocument;
  }
  PrintWritten(options, result.table_path, views.TableView());
  return FinishWritten(kExitWritten);
}
