// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "core/workspace/workspace.h"

namespace tumult {

// Whether the start lists the merge folder at once: the window does, so that a folder that can
// be neither found nor made is told as it opens; a command lists it when it needs it.
enum class MergeListAtStart { kRead, kUnread };
// The views as a start leaves them: the merge folder created if missing and set with the mask
// "*.*" (and, with kRead, listed), the table page shown, the open dialog at filter 1 in the
// program folder; temporary files that killed runs left in the program folder swept. Throws
// FileError when the listing fails.
void PrepareViews(Workspace& views, const std::string& app_folder, MergeListAtStart listing);
// A last table larger than this is not shown at start: a roster of thousands of races makes a
// table of gigabytes, which the window would fail to hold at every start.
inline constexpr std::uintmax_t kLargestLastTableShown = std::uintmax_t{64} << 20;
// Restores the last run as the window opens: the last table into the table view when there is
// one (and it is no larger than kLargestLastTableShown), the header fields from the settings
// file (empty, turn -1, where it has no value). Gives a notice (cp1251) when the last table was
// left out for its size, else empty.
std::string RestoreLastRun(Workspace& views, const std::string& app_folder);

}  // namespace tumult
