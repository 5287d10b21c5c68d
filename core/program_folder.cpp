// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program_folder.h"

#include <string>

#include "core/game_folder.h"

namespace tumult {

namespace {

// Builds the program folder's paths and file names by plain joining, touching no disk. No
// separator is put in, so app_folder must already end with "/". Whatever depends on a game goes
// through GameFolderName, which keeps a game's folder and the names of the files in it in step.
std::string Under(const std::string& app_folder, std::string_view name) {
  return app_folder + std::string(name);
}

}  // namespace

std::string MergeFolderPath(const std::string& app_folder) {
  return Under(app_folder, kMergeFolderName) + "/";
}

std::string LastTablePath(const std::string& app_folder) {
  return Under(app_folder, kLastTableName);
}

std::string SettingsPath(const std::string& app_folder) { return Under(app_folder, kSettingsName); }

std::string BattleLogPath(const std::string& app_folder) {
  return Under(app_folder, kBattleLogName);
}

std::string GameFolderPath(const std::string& app_folder, std::string_view game) {
  return Under(app_folder, GameFolderName(game)) + "/";
}

std::string TableFileName(std::string_view game, std::int64_t turn) {
  return "t" + std::to_string(turn) + "(" + GameFolderName(game) + ").txt";
}

// For turns 5 and 7 the name starts with "t5_7(", the earlier turn first.
std::string DifferenceFileName(std::string_view game, std::int64_t previous, std::int64_t turn) {
  return "t" + std::to_string(previous) + "_" + std::to_string(turn) + "(" + GameFolderName(game) +
         ").txt";
}

}  // namespace tumult
