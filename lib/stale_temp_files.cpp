// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/stale_temp_files.h"

#include "lib/temp_file_name.h"

#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tumult {

namespace {

namespace fs = std::filesystem;

// True when no process has the pid (one of another user's does, and answers EPERM).
bool ProcessGone(std::int64_t pid) {
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A file whose writer has ended belongs to no save under way. One whose pid names a running
// process may be that process's save, or an ended run's whose pid was given out again: an hour
// is far longer than any save takes, so a file this old belongs to no running write either.
void SweepFolder(const fs::path& folder, fs::file_time_type older_than) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    const std::optional<std::int64_t> writer = TempFileWriter(it->path().filename().string());
    if (!writer || !it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
    if ((*writer > 0 && ProcessGone(*writer)) ||
        fs::last_write_time(it->path(), ignored) < older_than) {
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace

void SweepStaleTempFiles(const std::string& folder) {
  const fs::file_time_type older_than = fs::file_time_type::clock::now() - std::chrono::hours(1);
  SweepFolder(folder, older_than);
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) SweepFolder(it->path(), older_than);
  }
}

}  // namespace tumult
