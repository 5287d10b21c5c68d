#pragma once

#include <string>
#include <vector>

// tumult1-cli's commands, one file each; each gives the process exit status.
struct CliOptions {
  std::string app_folder;  // with trailing "/"
  bool bombing = true;
  std::string mask = "*.*";
  bool print = false;
};

enum ExitStatus { kExitWritten = 0, kExitNoDocument = 1, kExitUsage = 2, kExitFileError = 3 };

int RunTableCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunMergeCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunDiffCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunGraphCommand(const CliOptions& options, const std::vector<std::string>& args);
int RunExportCommand(const CliOptions& options, const std::vector<std::string>& args);
