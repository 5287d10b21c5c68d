// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game_folder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/str.h"

namespace tumult {

std::string GameFolderName(std::string_view game) {
  std::string name(game);
  TrimSpaces(name);
  ReplaceChars(true, kFileNameUnfit, '_', name);
  // Control characters have no place in a file name, and "." or ".." would name the program
  // folder itself or the one above it.
  for (char& c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) c = '_';
  }
  if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) {
    std::fill(name.begin(), name.end(), '_');
  }
  // A game folder named like one of the program's own files or folders would take its place:
  // the last table or the settings could never be written again, or tables would land among
  // the reports to merge.
  for (const std::string_view own : kProgramFolderOwnNames) {
    if (name == own) name.insert(0, "_");
  }
  return Cp1251ToUtf8(name);
}

}  // namespace tumult
