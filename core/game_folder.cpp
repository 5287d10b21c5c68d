#include "core/game_folder.h"

#include <algorithm>
#include <string>

#include "lib/cp1251.h"
#include "lib/str.h"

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
  return Cp1251ToUtf8(name);
}
