#pragma once

#include "app/cli/commands.h"
#include "core/headless_views.h"

// What the window's start does for the commands (PrepareViews, the merge folder left unread
// until a command needs it), then the bombing switch and the threads a scan may use as the
// options say.
void StartHeadless(HeadlessViews& views, const CliOptions& options);
