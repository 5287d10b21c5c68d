// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/run/run_result.h"

namespace tumult {

// What a run that wrote no document tells the user, in UTF-8 (paths as they are on disk): one
// line, and for a failed comparison a second one with its reason. Empty when there is nothing
// to tell: a document written, or a cancelled dialog.
std::string NoDocumentText(const RunResult& result);
// The turns a comparison found not saved, in UTF-8: "turn 10 not saved: compared with turn 9",
// "turns 9-10 not saved: compared with turn 8".
std::string MissedTurnsText(const TurnSpan& missed);
// A file a merge passed over: "<file name> passed over: <reason>", in UTF-8.
std::string PassedOverText(const PassedOver& file);

}  // namespace tumult
