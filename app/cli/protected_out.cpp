// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/protected_out.h"

#include <sys/stat.h>

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/program_folder.h"

namespace tumult {

namespace {

// Compares OUT in turn with the run's input and the files kept in the program folder, and names
// the first one that it would overwrite. SameFile settles each pair by device and inode when both
// exist, and by resolved path when neither does.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat a_info {};
  struct stat b_info {};
  const bool a_there = ::stat(a.c_str(), &a_info) == 0;
  const bool b_there = ::stat(b.c_str(), &b_info) == 0;
  if (a_there && b_there) return a_info.st_dev == b_info.st_dev && a_info.st_ino == b_info.st_ino;
  // A path that stat finds and one that it does not are taken as different files.
  if (a_there != b_there) return false;
  // Neither there yet: one would become the other if their paths meet.
  std::error_code a_error;
  std::error_code b_error;
  const std::filesystem::path a_path = std::filesystem::weakly_canonical(a, a_error);
  const std::filesystem::path b_path = std::filesystem::weakly_canonical(b, b_error);
  return !a_error && !b_error && a_path == b_path;
}

}  // namespace

std::string ProtectedOut(const std::string& out, const std::string& app_folder,
                         const std::string& input, const std::string& input_what) {
  std::vector<std::pair<std::string, std::string>> kept;  // what it is, its path
  // The input stands first, so an OUT that matches several entries is named as the input.
  kept.emplace_back(input_what, input);
  kept.emplace_back(Tr("the battle log"), BattleLogPath(app_folder));
  for (const std::string_view name : kBattleLogCompanionNames) {
    // No separator is added here, so app_folder must already end with one.
    kept.emplace_back(Tr("the battle log's own file"), app_folder + std::string(name));
  }
  kept.emplace_back(Tr("the settings file"), SettingsPath(app_folder));
  kept.emplace_back(Tr("the last table"), LastTablePath(app_folder));
  for (const auto& [what, path] : kept) {
    if (SameFile(out, path)) return what + " " + path;
  }
  return {};
}

}  // namespace tumult
