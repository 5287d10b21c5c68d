// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/import/ owns the import of a backlog: finding the reports in folders, loose files,
// mboxes, mail messages and Maildirs, grouping them by game and turn, merging each group into its
// table as the merge run does, telling a group unchanged since it was imported, and the summary.
// It may use core/run/, core/table/, core/scan/, core/log/, core/workspace/, core/'s shared files
// and lib/ (tests/layers_test.sh holds it).

#include <string>
#include <vector>

#include "core/import/import_control.h"
#include "core/import/import_summary.h"
#include "core/workspace/workspace.h"

namespace tumult {

// Imports every report of paths (report files, folders, mbox files, mail messages, Maildirs):
// read, decoded and checked on as many workers as views may scan with, grouped by game and turn,
// each group merged (MergeReports, the bombing switch as views have it) and saved in its game
// folder, its reports recorded in the battle log of app_folder, in group order; a group whose
// reports and switch are those its table was last imported from, and whose table is as written
// then, is unchanged and writes nothing. When anything is written, the last group is written
// too, so that the program folder's last table and settings are its. Sources that could not be
// read are in the summary's errors, the rest imported. The log is given the reports of many
// groups in one transaction, a group's import record written only once its reports are in the
// log, and the program folder's last table and settings only once (LaterWrites). control is
// told of each group done and may stop the import between groups: the groups not begun are left
// out of the summary. Throws FileError when a table, a record or the log cannot be written; what
// was imported before stays, and a table whose reports the log did not take is not told
// unchanged next time.
ImportSummary ImportReports(Workspace& views, const std::string& app_folder,
                            const std::vector<std::string>& paths,
                            const ImportControl& control = {});

}  // namespace tumult
