#include "app/cli/headless_start.h"

#include <string>

#include "lib/files.h"
#include "lib/stale_temp_files.h"

void StartHeadless(HeadlessViews& views, const CliOptions& options) {
  SweepStaleTempFiles(options.app_folder);
  const std::string merge_folder = options.app_folder + "JoinRep/";
  ForceFolders(merge_folder);
  views.SetMergeFolder(merge_folder);
  views.SetMergeMask("*.*");
  views.ShowTablePage();
  views.SelectFilter(1);
  views.SetDialogFolder(options.app_folder);
  views.SetSwitch(Views::Switch::kBombing, options.bombing);
}
