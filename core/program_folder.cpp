/*
 * Turns the program folder's path into the paths and file names used under it, and sets up the
 * views from what lies there. The path functions only join text and touch no disk. PrepareViews
 * makes the merge folder and points the views at it, while RestoreLastRun fills the table view and
 * the header fields from two files in the program folder.
 */
#include "core/program_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/game_folder.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/ini_file.h"
#include "lib/stale_temp_files.h"

namespace {

// Joins without a separator, so app_folder must bring its own trailing slash.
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

// With a folder name of "Abc", turn 12 gives "t12(Abc).txt".
std::string TableFileName(std::string_view game, std::int64_t turn) {
  return "t" + std::to_string(turn) + "(" + GameFolderName(game) + ").txt";
}

// With a folder name of "Abc", turns 11 and 12 give "t11_12(Abc).txt".
std::string DifferenceFileName(std::string_view game, std::int64_t previous, std::int64_t turn) {
  return "t" + std::to_string(previous) + "_" + std::to_string(turn) + "(" + GameFolderName(game) +
         ").txt";
}

void PrepareViews(Views& views, const std::string& app_folder, MergeListAtStart listing) {
  SweepStaleTempFiles(app_folder);
  const std::string merge_folder = MergeFolderPath(app_folder);
  // Must come before the list is read below, which would otherwise meet a missing folder on a
  // first start.
  ForceFolders(merge_folder);
  views.SetMergeFolder(merge_folder);
  views.SetMergeMask("*.*");
  if (listing == MergeListAtStart::kRead) views.RereadMergeList();
  views.ShowTablePage();
  views.SelectFilter(1);
  views.SetDialogFolder(app_folder);
}

std::string RestoreLastRun(Views& views, const std::string& app_folder) {
  const std::string last_table = LastTablePath(app_folder);
  std::string notice;
  std::error_code unknown;
  if (!FileExists(last_table)) {
    // Nothing to show.
  } else if (const std::uintmax_t size = std::filesystem::file_size(last_table, unknown);
             !unknown && size > kLargestLastTableShown) {
    notice = Utf8ToCp1251("Последняя таблица " + last_table + " (" + std::to_string(size >> 20) +
                          " МБ) слишком велика, чтобы показать её при запуске: она не загружена.");
  } else {
    views.TableView().LoadFromFile(last_table);
  }
  const std::string settings = SettingsPath(app_folder);
  views.SetFieldText(Views::Field::kGame, IniReadString(settings, "INFO", "Game", ""));
  views.SetTurn(IniReadInteger(settings, "INFO", "NumTurn", -1));
  views.SetFieldText(Views::Field::kRaces, IniReadString(settings, "INFO", "Races", ""));
  views.SetFieldText(Views::Field::kPlanets, IniReadString(settings, "INFO", "Planets", ""));
  views.SetFieldText(Views::Field::kSize, IniReadString(settings, "INFO", "Size", ""));
  return notice;
}
