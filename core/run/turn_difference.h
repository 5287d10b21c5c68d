// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/run/run_result.h"
#include "core/workspace/workspace.h"

namespace tumult {

// The comparison button: compares the table chosen in the open dialog with the same game's table
// of the previous turn in its folder and saves t<T-1>_<T>(<game>).txt in the game folder under
// app_folder. Gives kWritten and that path; kCancelled when no file was chosen; or
// kNoPreviousTable with the reason, the failure message then shown with the reason below it. Throws
// FileError. When the two tables' column names differ (a race joined or left), the previous marks
// are followed by race name instead of by position.
RunResult CompareChosenTable(Workspace& views, const std::string& app_folder);

// The failure message, cp1251.
std::string ComparisonFailedMessage();

}  // namespace tumult
