// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/app_folder.h"

#include "lib/files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace tumult {

namespace {

std::string ExecutableFolder() {
  char exe[4096];
  const ssize_t size = ::readlink("/proc/self/exe", exe, sizeof exe);
  if (size > 0 && static_cast<std::size_t>(size) < sizeof exe) {
    return FolderOf(std::string(exe, static_cast<std::size_t>(size)));
  }
  // Without /proc the working folder is the best guess at where the program's files are.
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return WithTrailingSlash(error ? std::string() : current.string());
}

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

}  // namespace

std::string ChooseAppFolder(const char* home_variable, const std::string& exe_folder,
                            bool exe_folder_writable, const char* data_home,
                            const char* user_home) {
  if (IsSet(home_variable)) return WithTrailingSlash(home_variable);
  if (exe_folder_writable) return exe_folder;
  // An installed program lives in a folder its users cannot write: their files go to the
  // per-user data folder of the XDG base directories.
  if (IsSet(data_home)) return WithTrailingSlash(data_home) + "tumult1/";
  if (IsSet(user_home)) return WithTrailingSlash(user_home) + ".local/share/tumult1/";
  return exe_folder;
}

std::string DefaultAppFolder() {
  const std::string exe_folder = ExecutableFolder();
  const bool writable = ::access(exe_folder.c_str(), W_OK) == 0;
  std::string folder = ChooseAppFolder(std::getenv("TUMULT1_HOME"), exe_folder, writable,
                                       std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (folder != exe_folder) ForceFolders(folder);
  return folder;
}

std::string WithTrailingSlash(std::string folder) {
  // No folder at all is the working folder; a path of slashes only is the root.
  if (folder.empty()) return "./";
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') {
    folder.pop_back();
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace tumult
