// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/run/ owns the runs: one report, the merge of the merge folder, the command-line batch, and
// the comparison with the previous turn. It may use core/table/, core/scan/, core/log/,
// core/workspace/, core/'s shared files and lib/ (tests/layers_test.sh holds it).

#include <string>
#include <vector>

#include "core/run/merge_entry.h"
#include "core/run/run_result.h"
#include "core/workspace/workspace.h"

namespace tumult {

// One report from file to saved document. Throws FileError.
RunResult ProcessReport(Workspace& views, const std::string& app_folder, const std::string& path);
// The process button: a report picked in the open dialog, or with the merge switch on every file
// of the merge folder list of the first file's game and turn merged into one table.
RunResult ProcessChosenReports(Workspace& views, const std::string& app_folder);
// The merge switch's run over entries in place of the merge folder: the first entry's header and
// roster, every later entry of its game and turn marking the matrix (the others passed over), the
// table saved and the reports recorded as that run does; the merge list is left alone. Throws
// FileError.
RunResult MergeReports(Workspace& views, const std::string& app_folder,
                       const std::vector<MergeEntry>& entries);
// The command-line run of the first timer tick: args[0] processed, and when args[1] is given the
// table view saved there whatever the result (its folders created). Disables the merge switch
// and both command buttons for good.
RunResult ProcessCommandLineReport(Workspace& views, const std::string& app_folder,
                                   const std::vector<std::string>& args);

}  // namespace tumult
