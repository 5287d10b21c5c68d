// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumult {

// Which folder under the program folder holds a game's tables. A game's folder is named by
// GameFolderName; when another game's tables are already there, the game takes a numbered one,
// "<name> (2)", "<name> (3)", ... A folder belongs to the game named by the game line of its
// first table (the lowest turn), so no other record is kept and folders copied by hand are
// found. The tables in any of them keep the names TableFileName gives.

// The turn of a file named t<N>(<folder_name>).txt, N written as the table writer writes it;
// false for any other name (a difference document, a copy under another name).
bool TurnOfTableFileName(std::string_view file, std::string_view folder_name, std::int32_t& turn);

// The game that the saved table at path names: its first game line as the header reader reads
// it (not a race's row holding "Game" further down, which the reader would read over it), from
// the file's first 4 KiB alone; none when they hold no such line. Throws FileError when the file
// cannot be read or is no regular file.
std::optional<std::string> GameOfSavedTable(const std::string& path);

// The folder of game's (cp1251) tables under app_folder, with trailing "/": GameFolderPath when
// its first table names the game, else the first numbered folder whose first table does, else
// GameFolderPath (where a game never saved finds nothing, and tables of the game saved beside
// another game's are read as before). Throws FileError when a folder cannot be listed or a table
// read.
std::string FindGameFolder(const std::string& app_folder, std::string_view game);

// The game that a player who typed game most likely meant: the one of a folder under
// app_folder whose name is game's folder name (GameFolderName) but for letter case (cp1251
// letters folded), as that folder's first table names it, when that name too differs from game
// only in letter case ("Sirius" for "sirius"). None when game has tables of its own, or no such
// folder holds one. Throws FileError when the program folder cannot be listed or a table read.
std::optional<std::string> GameOfOtherCase(const std::string& app_folder, std::string_view game);

// The folder in which to save file_name of game, with trailing "/" (not made here): the game's
// own folder as FindGameFolder finds it, else the first of GameFolderPath and the numbered
// folders that holds no table. Throws FileError as FindGameFolder does, and when file_name in
// the game's folder holds another game's table (two games' tables left in one folder by an
// earlier version), which a save would replace.
std::string ChooseGameFolder(const std::string& app_folder, std::string_view game,
                             std::string_view file_name);

}  // namespace tumult
