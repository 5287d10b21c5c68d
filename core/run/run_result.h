// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumult {

// How a run ended: a document written, or why none was.
enum class RunOutcome {
  kWritten,
  kNotAReport,              // the report given is no turn report
  kEmptyMergeFolder,        // the merge folder holds no file matching the mask
  kFirstMergeFileNoReport,  // the merge folder's first file, which sets game and turn, is none
  kTooManyRaces,            // the report's roster is past the table's limit; reason says so
  kNoPreviousTable,         // the comparison found no table to compare with; reason says why
  kCancelled,               // the open dialog was cancelled, or there was nothing to run
};

// A file of the merge folder that a merge run read but did not merge, and why (UTF-8).
struct PassedOver {
  std::string path;
  std::string reason;
};

// Turns first to last, both included.
struct TurnSpan {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// The outcome of a run (the process button, the batch run, the comparison) and what it is about.
struct RunResult {
  RunOutcome outcome = RunOutcome::kCancelled;
  std::string table_path;  // kWritten: the saved document
  // kNotAReport, kTooManyRaces: the report's path as given; kFirstMergeFileNoReport: the first
  // file's path;
  // kEmptyMergeFolder: the merge folder, with merge_mask the mask nothing matched.
  std::string subject;
  std::string merge_mask;
  // kNoPreviousTable: why, in plain words (file names in UTF-8); kTooManyRaces: the refusal.
  std::string reason;
  // A written comparison whose previous saved table is of an earlier turn than the one before:
  // the turns between the two, which were not saved; none when the turn before was.
  std::optional<TurnSpan> missed_turns;
  // A merge run: the files of the list it passed over, in list order.
  std::vector<PassedOver> passed_over;
  // A mapped report file shrank (or its disk failed) while it was read: its lost part read as
  // zeros, so a written document may lack its end.
  bool report_cut_short = false;
  // Why the battle log could not be written ("Unable to write to <path>: <reason>"), or empty.
  // The documents are saved all the same.
  std::string log_failed;

  bool Written() const { return outcome == RunOutcome::kWritten; }
};

}  // namespace tumult
