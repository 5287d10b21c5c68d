// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tumult {

// The program folder: the names of what it holds and the paths to them, all in this one place.
// app_folder always ends with "/". A file the program comes to keep there gets its name here.

// The program folder's own entries, which no game folder may take (see GameFolderName).
inline constexpr std::string_view kMergeFolderName = "JoinRep";       // the default merge folder
inline constexpr std::string_view kLastTableName = "tumult1.txt";     // a copy of the last table
inline constexpr std::string_view kSettingsName = "tumult1.ini";      // the last game's figures
inline constexpr std::string_view kBattleLogName = "tumult1.sqlite";  // the battle log (SQLite)
// The battle log's own companions, which SQLite keeps beside it while it writes.
inline constexpr std::string_view kBattleLogCompanionNames[] = {
    "tumult1.sqlite-journal", "tumult1.sqlite-wal", "tumult1.sqlite-shm"};
inline constexpr std::string_view kProgramFolderOwnNames[] = {kLastTableName,
                                                              kSettingsName,
                                                              kMergeFolderName,
                                                              kBattleLogName,
                                                              kBattleLogCompanionNames[0],
                                                              kBattleLogCompanionNames[1],
                                                              kBattleLogCompanionNames[2]};

// <app_folder>JoinRep/
std::string MergeFolderPath(const std::string& app_folder);
// <app_folder>tumult1.txt
std::string LastTablePath(const std::string& app_folder);
// <app_folder>tumult1.ini
std::string SettingsPath(const std::string& app_folder);
// <app_folder>tumult1.sqlite
std::string BattleLogPath(const std::string& app_folder);
// The folder of game (cp1251) under app_folder, with trailing "/": its GameFolderName.
std::string GameFolderPath(const std::string& app_folder, std::string_view game);
// The war table's file name in its game folder: t<turn>(<folder name>).txt.
std::string TableFileName(std::string_view game, std::int64_t turn);
// The difference's file name in its game folder: t<previous>_<turn>(<folder name>).txt.
std::string DifferenceFileName(std::string_view game, std::int64_t previous, std::int64_t turn);

}  // namespace tumult
