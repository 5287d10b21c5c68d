// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/command_table.h"
#include "app/cli/commands.h"
#include "app/cli/headless_start.h"
#include "app/cli/output.h"
#include "app/cli/progress_display.h"
#include "app/cli/standard_output.h"
#include "app/cli/usage.h"
#include "core/import/import.h"
#include "core/messages.h"
#include "core/workspace/headless_workspace.h"
#include "lib/fill_in.h"

namespace tumult {

// import PATH... [--json]: every report of the paths, a war table for each game's turn.
int RunImportCommand(const CliOptions& options, const std::vector<std::string>& args) {
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("import"));
  if (!split.error.empty()) return UsageError(split.error);
  if (split.positionals.empty()) return UsageError(Tr("import takes at least one PATH"));
  HeadlessWorkspace views(ReportHold::kMapped);
  StartHeadless(views, options);
  ImportSummary summary;
  const bool json = split.Has("--json");
  // The JSON document is for scripts: its reasons are English whatever the reader's language,
  // and so are the errors of that run. The language changes while no other thread runs.
  const std::string language = MessageLanguage();
  if (json) SetMessageLanguage(kEnglish);
  {
    const ProgressDisplay progress(views);
    summary = ImportReports(views, options.app_folder, split.positionals);
  }
  SetMessageLanguage(language);
  for (const std::string& error : summary.errors) PrintError(error);
  std::cout << (json ? ImportSummaryJson(summary) : ImportSummaryText(summary));
  FlushStandardOutput();
  if (!summary.errors.empty()) return kExitFileError;
  if (summary.games.empty()) {
    PrintError(Tr("no report found"));
    return kExitNoDocument;
  }
  return kExitWritten;
}

}  // namespace tumult
