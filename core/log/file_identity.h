#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>

namespace tumult {

// What tells a file's bytes apart from its earlier or later bytes without reading them: its
// device and inode, its size and its modification and change times (nanoseconds since the
// epoch). Any write to the file changes its change time, which no program can set back.
struct FileIdentity {
  std::int64_t device = 0, inode = 0, size = 0, modified_ns = 0, changed_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of a plain file as fstat gave it.
FileIdentity IdentityOf(const struct stat& info);

// The identity of the file open as fd, or nothing when fstat fails or it is no plain file.
std::optional<FileIdentity> IdentityOfOpen(int fd);

// True when the file was last changed at least kSettledNs before now_ns (the realtime clock): a
// file changed within that time may be changed again with no new time to show it (file systems
// keep coarse times, two seconds on FAT), so its identity cannot stand for its bytes.
inline constexpr std::int64_t kSettledNs = std::int64_t{2'000'000'000};
bool SettledAt(const FileIdentity& file, std::int64_t now_ns);

// The realtime clock in nanoseconds since the epoch, as file times count.
std::int64_t RealtimeNs();

}  // namespace tumult
