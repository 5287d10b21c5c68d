// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/workspace_start.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/ini_file.h"
#include "lib/stale_temp_files.h"

namespace tumult {

void PrepareViews(Workspace& views, const std::string& app_folder, MergeListAtStart listing) {
  SweepStaleTempFiles(app_folder);
  const std::string merge_folder = MergeFolderPath(app_folder);
  // The folder has to exist before RereadMergeList() below lists it.
  ForceFolders(merge_folder);
  views.SetMergeFolder(merge_folder);
  views.SetMergeMask("*.*");
  if (listing == MergeListAtStart::kRead) views.RereadMergeList();
  views.ShowTablePage();
  views.SelectFilter(1);
  views.SetDialogFolder(app_folder);
}

std::string RestoreLastRun(Workspace& views, const std::string& app_folder) {
  const std::string last_table = LastTablePath(app_folder);
  std::string notice;
  std::error_code unknown;
  // The size is checked before loading, so an oversized table is never read into memory. A table
  // of exactly 64 MiB still loads, and so does one whose size cannot be found out, leaving
  // LoadFromFile to meet the trouble.
  if (!FileExists(last_table)) {
    // Nothing to show.
  } else if (const std::uintmax_t size = std::filesystem::file_size(last_table, unknown);
             !unknown && size > kLargestLastTableShown) {
    // The shift gives whole mebibytes rounded down: 100 MiB and one byte reads as 100. The path
    // joins the text before the conversion, so it is taken as UTF-8 too.
    notice = Utf8ToCp1251("Последняя таблица " + last_table + " (" + std::to_string(size >> 20) +
                          " МБ) слишком велика, чтобы показать её при запуске: она не загружена.");
  } else {
    views.TableView().LoadFromFile(last_table);
  }
  // The header is restored even when the table was absent or left out, so the fields can be filled
  // beside a table view this function did not touch.
  const std::string settings = SettingsPath(app_folder);
  views.SetFieldText(Workspace::Field::kGame, IniReadString(settings, "INFO", "Game", ""));
  // The default of -1 is the same turn that ClearHeader() sets.
  views.SetTurn(IniReadInteger(settings, "INFO", "NumTurn", -1));
  views.SetFieldText(Workspace::Field::kRaces, IniReadString(settings, "INFO", "Races", ""));
  views.SetFieldText(Workspace::Field::kPlanets, IniReadString(settings, "INFO", "Planets", ""));
  views.SetFieldText(Workspace::Field::kSize, IniReadString(settings, "INFO", "Size", ""));
  return notice;
}

}  // namespace tumult
