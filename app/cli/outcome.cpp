#include "app/cli/outcome.h"

#include <string>

#include "app/cli/finish.h"
#include "app/cli/output.h"
#include "core/turn_difference.h"
#include "lib/files.h"

namespace {

// What the user is told of an outcome, and the status the process ends with.
struct OutcomeText {
  RunOutcome outcome;
  ExitStatus status;
  std::string (*message)(const RunResult& result);  // null: nothing to tell
};

constexpr char kNoTable[] = ": no war table written";

constexpr OutcomeText kOutcomes[] = {
    {RunOutcome::kWritten, kExitWritten, nullptr},
    {RunOutcome::kNotAReport, kExitNoDocument,
     [](const RunResult& r) { return r.subject + " is no turn report" + kNoTable; }},
    {RunOutcome::kEmptyMergeFolder, kExitNoDocument,
     [](const RunResult& r) {
       return r.subject + " holds no file matching " + r.merge_mask + kNoTable;
     }},
    {RunOutcome::kFirstMergeFileNoReport, kExitNoDocument,
     [](const RunResult& r) {
       return FileNameOf(r.subject) + ", the first file, is no turn report" + kNoTable;
     }},
    {RunOutcome::kTooManyRaces, kExitNoDocument,
     [](const RunResult& r) { return r.subject + ": " + r.reason; }},
    {RunOutcome::kNoPreviousTable, kExitNoDocument,
     [](const RunResult&) { return ComparisonFailedMessage(); }},
    {RunOutcome::kCancelled, kExitNoDocument, nullptr},
};

constexpr char kCutShort[] =
    "a report file was cut short while it was read (or the disk failed): the document may lack "
    "its end";

}  // namespace

int EndCommand(const CliOptions& options, const RunResult& result, const LineList& document) {
  for (const OutcomeText& entry : kOutcomes) {
    if (entry.outcome != result.outcome) continue;
    if (entry.message != nullptr) PrintError(entry.message(result));
    if (!result.Written()) return entry.status;
    PrintWritten(options, result.table_path, document);
    // The documents are saved either way; what went wrong beside them is said, as a file error.
    bool file_error = false;
    if (result.report_cut_short) {
      PrintError(kCutShort);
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
