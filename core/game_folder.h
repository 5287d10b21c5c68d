#pragma once

#include <string>
#include <string_view>

// The file-name form of a game name: trimmed of spaces, each of space * / : ? \ and every control
// character replaced by "_", a name of dots only made all "_", converted to UTF-8 for the disk.
// No report can thus make the program write outside its folder.
std::string GameFolderName(std::string_view game);
