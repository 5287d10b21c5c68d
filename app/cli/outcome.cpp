// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/outcome.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/cli/finish.h"
#include "app/cli/output.h"
#include "core/messages.h"
#include "core/run/outcome_text.h"

namespace tumult {

namespace {

// The status the process ends with for each outcome.
struct OutcomeStatus {
  RunOutcome outcome;
  ExitStatus status;
};

constexpr OutcomeStatus kOutcomes[] = {
    {RunOutcome::kWritten, kExitWritten},
    {RunOutcome::kNotAReport, kExitNoDocument},
    {RunOutcome::kEmptyMergeFolder, kExitNoDocument},
    {RunOutcome::kFirstMergeFileNoReport, kExitNoDocument},
    {RunOutcome::kTooManyRaces, kExitNoDocument},
    {RunOutcome::kNoPreviousTable, kExitNoDocument},
    {RunOutcome::kCancelled, kExitNoDocument},
};

}  // namespace

int EndCommand(const CliOptions& options, const RunResult& result, const LineList& document) {
  for (const OutcomeStatus& entry : kOutcomes) {
    if (entry.outcome != result.outcome) continue;
    // Each line of the text its own message: a failed comparison's reason stands below it.
    const std::string text = NoDocumentText(result);
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      PrintError(std::string_view(text).substr(from, end - from));
      from = end + 1;
    }
    if (!result.Written()) return entry.status;
    PrintWritten(options, result.table_path, document);
    // The documents are saved either way; what went wrong beside them is said, as a file error.
    bool file_error = false;
    if (result.report_cut_short) {
      PrintError(
          Tr("a report file was cut short while it was read (or the disk failed): the document "
             "may lack its end"));
      file_error = true;
    }
    if (!result.log_failed.empty()) {
      PrintError(result.log_failed);
      file_error = true;
    }
    return FinishWritten(options, file_error ? kExitFileError : entry.status);
  }
  return kExitNoDocument;
}

}  // namespace tumult
