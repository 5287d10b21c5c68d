#include "core/log/file_identity.h"

#include <chrono>

namespace tumult {

namespace {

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

std::optional<FileIdentity> IdentityOfOpen(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return IdentityOf(info);
}

bool SettledAt(const FileIdentity& file, std::int64_t now_ns) {
  return file.changed_ns <= now_ns - kSettledNs;
}

std::int64_t RealtimeNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace tumult
