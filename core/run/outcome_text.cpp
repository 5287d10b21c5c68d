// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/outcome_text.h"

#include <cstdint>

#include "core/messages.h"
#include "core/run/turn_difference.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/fill_in.h"

namespace tumult {

std::string NoDocumentText(const RunResult& result) {
  switch (result.outcome) {
    case RunOutcome::kNotAReport:
      return FillIn(Tr("{1} is no turn report: no war table written"), {result.subject});
    case RunOutcome::kEmptyMergeFolder:
      return FillIn(Tr("{1} holds no file matching {2}: no war table written"),
                    {result.subject, result.merge_mask});
    case RunOutcome::kFirstMergeFileNoReport:
      return FillIn(Tr("{1}, the first file, is no turn report: no war table written"),
                    {FileNameOf(result.subject)});
    case RunOutcome::kTooManyRaces:
      return result.subject + ": " + result.reason;
    case RunOutcome::kNoPreviousTable:
      return Cp1251ToUtf8(ComparisonFailedMessage()) +
             (result.reason.empty() ? "" : "\n" + result.reason);
    case RunOutcome::kWritten:
    case RunOutcome::kCancelled:
      break;
  }
  return {};
}

std::string MissedTurnsText(const TurnSpan& missed) {
  const std::string compared = std::to_string(std::int64_t{missed.first} - 1);
  if (missed.first == missed.last) {
    return FillIn(Tr("turn {1} not saved: compared with turn {2}"),
                  {std::to_string(missed.first), compared});
  }
  return FillIn(Tr("turns {1}-{2} not saved: compared with turn {3}"),
                {std::to_string(missed.first), std::to_string(missed.last), compared});
}

std::string PassedOverText(const PassedOver& file) {
  return FillIn(Tr("{1} passed over: {2}"), {FileNameOf(file.path), file.reason});
}

}  // namespace tumult
