#pragma once

#include <string>

namespace tumult {

// Removes the temporary files of this program's writes (".tumult1-<digits>.tmp") that are older
// than an hour from folder and from each folder directly in it: what runs ended by SIGKILL,
// which no handler can catch, left behind. Never throws.
void SweepStaleTempFiles(const std::string& folder);

}  // namespace tumult
