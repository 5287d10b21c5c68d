// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/file_identity.h"

namespace tumult {

namespace {

// Reduces a stat record to the five integers of a FileIdentity, each timespec folded into a single
// nanosecond count, so that two readings of a file compare as plain numbers.
std::int64_t Nanoseconds(const struct timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity file;
  file.device = static_cast<std::int64_t>(info.st_dev);
  file.inode = static_cast<std::int64_t>(info.st_ino);
  file.size = static_cast<std::int64_t>(info.st_size);
  file.modified_ns = Nanoseconds(info.st_mtim);
  file.changed_ns = Nanoseconds(info.st_ctim);
  return file;
}

}  // namespace tumult
