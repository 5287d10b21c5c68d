// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/lock_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tumult {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Empty when folder is a real folder (no link) of this user that no one else can write;
// otherwise why not.
std::string WhyNotPrivate(const std::string& folder) {
  struct stat info;
  if (::lstat(folder.c_str(), &info) != 0) return folder + ": " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return folder + " is no folder";
  if (info.st_uid != ::geteuid()) return folder + " belongs to another user";
  if ((info.st_mode & 022) != 0) return folder + " can be written by other users";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return folder + ": " + std::strerror(errno);
  return std::string();
}

}  // namespace

LockFolder ChooseLockFolder() {
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  if (!runtime.empty() && runtime.front() == '/' && WhyNotPrivate(runtime).empty()) {
    return {WithSlash(runtime), ""};
  }

  std::string cache = Environment("XDG_CACHE_HOME");
  if (cache.empty() || cache.front() != '/') {
    const std::string home = Environment("HOME");
    if (home.empty() || home.front() != '/') {
      return {"", "XDG_RUNTIME_DIR cannot be used, and HOME is not set"};
    }
    cache = WithSlash(home) + ".cache";
  }
  ::mkdir(cache.c_str(), 0700);
  const std::string folder = WithSlash(cache) + "tumult1";
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return {"", folder + ": " + std::strerror(errno)};
  }
  const std::string problem = WhyNotPrivate(folder);
  if (!problem.empty()) return {"", problem};
  return {WithSlash(folder), ""};
}

}  // namespace tumult
