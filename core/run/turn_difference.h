// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/run/run_result.h"
#include "core/workspace/workspace.h"

namespace tumult {

// The comparison button: compares the table chosen in the open dialog with the same game's
// previous saved table in its folder (FindPreviousTurnTable: turn T-1, or the newest turn P
// before it when turns were not saved) and saves t<P>_<T>(<game>).txt in the game folder under
// app_folder, the game and turn fields then the chosen table's. Gives kWritten and that path
// (with the turns not saved in missed_turns);
// kCancelled when no file was chosen; or kNoPreviousTable with the reason, the failure message
// then shown as an error with the reason below it and the table view and race list left as they
// were. The merge folder list is left alone. Throws FileError. When the two tables' column names
// differ (a race joined or left), the previous marks are followed by race name instead of by
// position.
RunResult CompareChosenTable(Workspace& views, const std::string& app_folder);

// The failure message, cp1251.
std::string ComparisonFailedMessage();

}  // namespace tumult
