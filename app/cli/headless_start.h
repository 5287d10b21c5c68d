#pragma once

#include "app/cli/commands.h"
#include "core/headless_views.h"

// What the window's start does for the commands: the merge folder <app dir>/JoinRep/ created
// and given to the merge folder list with the mask "*.*", the open dialog at filter 1 in the
// program folder, the bombing switch as the options say.
void StartHeadless(HeadlessViews& views, const CliOptions& options);
