// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tumult {

// What tumult1-cli says on stderr when memory runs out, after "tumult1-cli: ".
inline constexpr char kOutOfMemoryText[] =
    "out of memory: the report is too large for the memory this run may use";

// Called first thing: memory running out where no handler can catch it (a destructor that
// allocates while an earlier failure unwinds, as nlohmann::json's does, or a thread) ends the
// process with kOutOfMemoryText and exit status 3 (kExitFileError) instead of an abort. Any other
// exception that ends the process still aborts it, as it would without this.
void EndOnOutOfMemory();

}  // namespace tumult
