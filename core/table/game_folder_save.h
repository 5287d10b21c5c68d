// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tumult {

// Saves text whole as file_name in the folder of game (cp1251) under app_folder that
// ChooseGameFolder gives, which is made first if missing; gives the saved file's path. Throws
// FileError, and then leaves no game folder behind that it made.
std::string SaveInGameFolder(const std::string& app_folder, std::string_view game,
                             const std::string& file_name, std::string_view text);

}  // namespace tumult
