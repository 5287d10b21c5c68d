// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/headless_start.h"

#include "core/program_folder.h"

namespace tumult {

// Prepares views first, then applies the options, so they have the last word over anything
// PrepareViews set.
void StartHeadless(HeadlessWorkspace& views, const CliOptions& options) {
  PrepareViews(views, options.app_folder, MergeListAtStart::kUnread);
  views.SetSwitch(Workspace::Switch::kBombing, options.bombing);
  views.SetScanJobs(options.jobs);
}

}  // namespace tumult
