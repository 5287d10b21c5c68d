#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/finish.h"
#include "app/cli/headless_start.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/headless_views.h"
#include "core/runs.h"
#include "lib/app_folder.h"
#include "lib/files.h"

// merge [FOLDER]: the process button with the merge switch on.
int RunMergeCommand(const CliOptions& options, const std::vector<std::string>& args) {
  if (args.size() > 1) return UsageError("merge takes one FOLDER only");
  HeadlessViews views(HeadlessViews::ReportFiles::kMapped);
  StartHeadless(views, options);
  if (!args.empty()) views.SetMergeFolder(WithTrailingSlash(args[0]));
  views.SetMergeMask(options.mask);
  views.SetSwitch(Views::Switch::kMerge, true);
  const RunResult result = SpeedButton1Click(views, options.app_folder);
  if (!result.written) {
    if (views.MergeCount() == 0) {
      PrintError(views.MergeFolder() + " holds no file matching " + views.MergeMask() +
                 ": no war table written");
    } else if (!views.Messages().empty()) {
      for (const std::string& message : views.Messages()) PrintError(message);
    } else {
      views.SelectMergeEntry(0);
      PrintError(FileNameOf(views.SelectedMergePath()) +
                 ", the first file, is no turn report: no war table written");
    }
    return kExitNoDocument;
  }
  PrintWritten(options, result.table_path, views.TableView());
  return FinishWritten(kExitWritten);
}
