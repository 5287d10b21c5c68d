// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tumult {

// The file-name form of a game name: trimmed of spaces, each of space * / : ? \ and every control
// character replaced by "_", a name of dots only made all "_", a name of the program folder's
// own entries (kProgramFolderOwnNames) given a "_" in front; converted to UTF-8 for the disk.
// No report can thus make the program write outside its folder or over its own files.
std::string GameFolderName(std::string_view game);

}  // namespace tumult
