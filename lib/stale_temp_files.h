// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// Removes the temporary files of this program's writes (TempFileName) from folder and from each
// folder directly in it: at once when the process named in the file's name has ended, else (a
// running process's, or a name without a pid) when older than an hour. That is what runs ended by
// SIGKILL, which no handler can catch, left behind. Never throws.
void SweepStaleTempFiles(const std::string& folder);

}  // namespace tumult
