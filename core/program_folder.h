#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/views.h"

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

// Whether the start lists the merge folder at once: the window does, so that a folder that can
// be neither found nor made is told as it opens; a command lists it when it needs it.
enum class MergeListAtStart { kRead, kUnread };
// The views as a start leaves them: the merge folder created if missing and set with the mask
// "*.*" (and, with kRead, listed), the table page shown, the open dialog at filter 1 in the
// program folder; temporary files that killed runs left in the program folder swept. Throws
// FileError when the listing fails.
void PrepareViews(Views& views, const std::string& app_folder, MergeListAtStart listing);
// A last table larger than this is not shown at start: a roster of thousands of races makes a
// table of gigabytes, which the window would fail to hold at every start.
inline constexpr std::uintmax_t kLargestLastTableShown = std::uintmax_t{64} << 20;
// Restores the last run as the window opens: the last table into the table view when there is
// one (and it is no larger than kLargestLastTableShown), the header fields from the settings
// file (empty, turn -1, where it has no value). Gives a notice (cp1251) when the last table was
// left out for its size, else empty.
std::string RestoreLastRun(Views& views, const std::string& app_folder);
