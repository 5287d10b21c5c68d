// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace tumult {

// A report file as the battle log keeps it: its device and inode (which file it is), its size and
// its modification and change times (nanoseconds since the epoch) as read. The times do not tell
// its bytes apart: a write through a shared mapping may leave both as they were.
struct FileIdentity {
  std::int64_t device = 0, inode = 0, size = 0, modified_ns = 0, changed_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of a plain file as fstat gave it.
FileIdentity IdentityOf(const struct stat& info);

}  // namespace tumult
