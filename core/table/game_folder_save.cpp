// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/game_folder_save.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/table/game_folder_search.h"
#include "lib/file_error.h"
#include "lib/files.h"

namespace tumult {

std::string SaveInGameFolder(const std::string& app_folder, std::string_view game,
                             const std::string& file_name, std::string_view text) {
  const std::string folder = ChooseGameFolder(app_folder, game, file_name);
  // A game folder made for this save goes again when the save fails (a name too long for the
  // disk, say), so no empty folder is left behind.
  std::error_code unknown;
  const bool folder_was_there = std::filesystem::is_directory(folder, unknown);
  ForceFolders(folder);
  const std::string path = folder + file_name;
  try {
    WriteFileWhole(path, text);
  } catch (const FileError&) {
    if (!folder_was_there) ::rmdir(folder.c_str());
    throw;
  }
  return path;
}

}  // namespace tumult
