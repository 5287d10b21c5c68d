// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/cli/commands.h"
#include "core/workspace/headless_workspace.h"
#include "core/workspace/workspace_start.h"

namespace tumult {

// What the window's start does for the commands (PrepareViews, the merge folder left unread
// until a command needs it), then the bombing switch and the threads a scan may use as the
// options say.
void StartHeadless(HeadlessWorkspace& views, const CliOptions& options);

}  // namespace tumult
