// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace tumult {

// One report a merge takes: a file read at path, or a report held in memory (bytes set, as a
// file would hold them, known to the run by path: its source name).
struct MergeEntry {
  std::string path;
  std::optional<std::string> bytes;
  std::string log_name;  // with bytes: the file name the battle log records
  std::string sha256;    // with bytes: their SHA-256, lower-case hex
};

}  // namespace tumult
