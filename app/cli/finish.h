// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/cli/commands.h"

namespace tumult {

// Ends a command that has written its document with status. With options.end_process_when_written,
// stdout and stderr are flushed and the process ended at once, so the memory of a large report goes
// back to the kernel in one sweep instead of being freed piece by piece first; under
// AddressSanitizer it only gives status back, so that the leak check still runs at exit.
int FinishWritten(const CliOptions& options, int status);

}  // namespace tumult
