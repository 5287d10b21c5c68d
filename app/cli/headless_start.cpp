/*
 * Brings a HeadlessViews to the state the commands start from: the general preparation first, then
 * the switches and threads from the options on top of it.
 */
#include "app/cli/headless_start.h"

#include "core/program_folder.h"

void StartHeadless(HeadlessViews& views, const CliOptions& options) {
  PrepareViews(views, options.app_folder, MergeListAtStart::kUnread);
  views.SetSwitch(Views::Switch::kBombing, options.bombing);
  views.SetScanJobs(options.jobs);
}
