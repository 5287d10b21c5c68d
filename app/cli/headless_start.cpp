#include "app/cli/headless_start.h"

#include <string>

#include "lib/files.h"

void StartHeadless(HeadlessViews& views, const CliOptions& options) {
  const std::string merge_folder = options.app_folder + "JoinRep/";
  ForceFolders(merge_folder);
  views.SetMergeFolder(merge_folder);
  views.SetMergeMask("*.*");
  views.ShowTablePage();
  views.SelectFilter(1);
  views.SetDialogFolder(options.app_folder);
  views.SetSwitch(Views::Switch::kBombing, options.bombing);
}
