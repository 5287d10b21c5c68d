// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace tumult {

// tumult1-cli's commands, one file each (command_table.h lists them); each gives the process
// exit status.
struct CliOptions {
  std::string app_folder;  // with trailing "/"
  bool bombing = true;
  std::string mask = "*.*";
  bool print = false;
  int jobs = 0;  // threads a table or merge may scan with; 0: the cores the process may use
  // Set by the program, not by in-process callers: once a document is written the process ends
  // at once (see FinishWritten).
  bool end_process_when_written = false;
};

enum ExitStatus { kExitWritten = 0, kExitNoDocument = 1, kExitUsage = 2, kExitFileError = 3 };

int RunTableCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunMergeCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunDiffCommand(const CliOptions& options, const std::vector<std::string>& args);
// Reads its own options (--json) among its arguments.
int RunHistoryCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunAlliancesCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunNewsCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunExplainCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunGraphCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunExportCommand(const CliOptions& options, const std::vector<std::string>& args);
// Reads its own options (--race, --json) among its arguments.
int RunStrengthCommand(const CliOptions& options, const std::vector<std::string>& args);
// Reads its own option (--json) among its arguments.
int RunImportCommand(const CliOptions& options, const std::vector<std::string>& args);

// What runs a command: the options before it, the arguments after it; gives the exit status.
using CommandFunction = int (*)(const CliOptions&, const std::vector<std::string>&);

}  // namespace tumult
