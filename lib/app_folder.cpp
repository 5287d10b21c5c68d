#include "lib/app_folder.h"

#include "lib/files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

std::string DefaultAppFolder() {
  const char* home = std::getenv("TUMULT1_HOME");
  if (home != nullptr && *home != '\0') return WithTrailingSlash(home);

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

std::string WithTrailingSlash(std::string folder) {
  // No folder at all is the working folder; a path of slashes only is the root.
  if (folder.empty()) return "./";
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') {
    folder.pop_back();
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}
