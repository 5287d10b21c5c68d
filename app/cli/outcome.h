// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/cli/commands.h"
#include "core/run/run_result.h"
#include "lib/line_list.h"

namespace tumult {

// Ends a command on the outcome of its run: the message and exit status the outcome stands for
// in one table, the saved document printed (PrintWritten) when there is one. A written document
// from a report cut short while it was read gives a file error. Gives the exit status.
int EndCommand(const CliOptions& options, const RunResult& result, const LineList& document);

}  // namespace tumult
