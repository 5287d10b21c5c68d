// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// What OUT (of table, graph or export) may not be: the file the run reads (input, which
// input_what names: "the report"), or a file of the program folder app_folder that the program
// keeps (the battle log and its companions, the settings, the last table). The same file by device
// and inode, whatever the path; for a file not there yet, the same path once the links of its
// folders are followed. Gives what OUT is ("the battle log <path>"), empty when OUT may be written.
std::string ProtectedOut(const std::string& out, const std::string& app_folder,
                         const std::string& input, const std::string& input_what);

}  // namespace tumult
