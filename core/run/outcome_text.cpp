// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/outcome_text.h"

#include <cstdint>

#include "core/run/turn_difference.h"
#include "lib/cp1251.h"
#include "lib/files.h"

namespace tumult {

namespace {

constexpr char kNoTable[] = ": no war table written";

}  // namespace

std::string NoDocumentText(const RunResult& result) {
  switch (result.outcome) {
    case RunOutcome::kNotAReport:
      return result.subject + " is no turn report" + kNoTable;
    case RunOutcome::kEmptyMergeFolder:
      return result.subject + " holds no file matching " + result.merge_mask + kNoTable;
    // The subject is the file's whole path here, so it is cut to the file name; the cases above
    // show theirs as given.
    case RunOutcome::kFirstMergeFileNoReport:
      return FileNameOf(result.subject) + ", the first file, is no turn report" + kNoTable;
    case RunOutcome::kTooManyRaces:
      return result.subject + ": " + result.reason;
    case RunOutcome::kNoPreviousTable:
      // Only the fixed message is cp1251 and needs converting; the reason is already UTF-8 and
      // would be garbled by a second conversion. An empty reason adds no line break.
      return Cp1251ToUtf8(ComparisonFailedMessage()) +
             (result.reason.empty() ? "" : "\n" + result.reason);
    case RunOutcome::kWritten:
    case RunOutcome::kCancelled:
      break;
  }
  return {};
}

std::string MissedTurnsText(const TurnSpan& missed) {
  // Widened to 64 bits before the subtraction, so even the lowest 32-bit turn cannot overflow.
  // Turns 9 to 10 missed give 8, the turn before the first one missed.
  const std::string compared = std::to_string(std::int64_t{missed.first} - 1);
  if (missed.first == missed.last)
    return "turn " + std::to_string(missed.first) + " not saved: compared with turn " + compared;
  return "turns " + std::to_string(missed.first) + "-" + std::to_string(missed.last) +
         " not saved: compared with turn " + compared;
}

std::string PassedOverText(const PassedOver& file) {
  return FileNameOf(file.path) + " passed over: " + file.reason;
}

}  // namespace tumult
