#pragma once

#include <string>
#include <vector>

#include "core/views.h"

// The outcome of a run: whether a document was written, and where.
struct RunResult {
  bool written = false;
  std::string table_path;
  // Why the battle log could not be written ("Unable to write to <path>: <reason>"), or empty.
  // The documents are saved all the same.
  std::string log_failed;
};

// One report from file to saved document. Throws FileError.
RunResult ProcessReport(Views& views, const std::string& app_folder, const std::string& path);
// The process button: a report picked in the open dialog, or with the merge switch on every file
// of the merge folder list of the first file's game and turn merged into one table.
RunResult SpeedButton1Click(Views& views, const std::string& app_folder);
// The command-line run of the first timer tick: args[0] processed, and when args[1] is given the
// table view saved there whatever the result (its folders created). Disables the merge switch
// and both command buttons for good.
RunResult BatchRun(Views& views, const std::string& app_folder,
                   const std::vector<std::string>& args);
