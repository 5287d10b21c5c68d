// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/lock_folder.h"

#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tumult {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // A null pointer must not reach std::string, so an unset variable reads the same as an empty
  // one.
  return value != nullptr ? value : "";
}

// A reason shown in the guard's box, in the window's language (text marked with
// QT_TRANSLATE_NOOP in the context LockFolder); folder put in for %1.
std::string Reason(const char* text, const std::string& folder = {}) {
  QString reason = QCoreApplication::translate("LockFolder", text);
  if (!folder.empty()) reason = reason.arg(QString::fromStdString(folder));
  return reason.toStdString();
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
  if (!S_ISDIR(info.st_mode))
    return Reason(QT_TRANSLATE_NOOP("LockFolder", "%1: это не папка"), folder);
  if (info.st_uid != ::geteuid())
    return Reason(QT_TRANSLATE_NOOP("LockFolder", "%1: папка другого пользователя"), folder);
  if ((info.st_mode & 022) != 0)
    return Reason(
        QT_TRANSLATE_NOOP("LockFolder", "%1: в эту папку могут писать другие пользователи"),
        folder);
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
      return {"", Reason(QT_TRANSLATE_NOOP("LockFolder",
                                           "XDG_RUNTIME_DIR не годится, а HOME не задана"))};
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
