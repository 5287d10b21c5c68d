#include "core/log/report_digest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "core/log/log_reader.h"
#include "core/log/sha256.h"
#include "lib/file_error.h"

namespace tumult {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
// A mapped file is hashed a stretch at a time, which is all the process holds of it.
constexpr std::size_t kStretchBytes = std::size_t{4} << 20;
// A smaller report is hashed only when its digest is asked for, on the caller's thread: starting
// a thread costs a short run more than hashing its bytes.
constexpr std::int64_t kOwnThreadBytes = kKnownDigestBytes;

}  // namespace

ReportDigest::ReportDigest(const std::string& path, std::string log_folder, std::int64_t now_ns)
    : path_(path), log_folder_(std::move(log_folder)) {
  // Never waits: a FIFO put in the report's place opens at once, and is no plain file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  identity_ = IdentityOfOpen(fd);
  plain_file_ = identity_.has_value();
  if (!plain_file_) {
    // A second reader of a pipe would take bytes away from the load.
    ::close(fd);
    return;
  }
  trusted_ = SettledAt(*identity_, now_ns);
  if (identity_->size < kOwnThreadBytes) {
    pending_fd_ = fd;
    return;
  }
  // Mapped here rather than on the thread: a mapping asked for once the load is at work waits
  // behind the load's own mapping work (some 20 ms for 100 MiB), and the digest of a report new
  // to the log is what its run waits for last.
  const bool started = worker_.Start([this, fd, mapping = MapPath()] {
    if (LookUp()) {
      ::close(fd);
    } else {
      Hash(fd, mapping);
    }
  });
  // Without a thread to be had, hashed in Finish as a small report is.
  if (!started) pending_fd_ = fd;
}

std::shared_ptr<const FileMapping> ReportDigest::MapPath() const {
  try {
    return FileMapping::MapForOneRead(path_);
  } catch (const FileError&) {
    return nullptr;
  }
}

bool ReportDigest::LookUp() {
  if (!trusted_ || log_folder_.empty()) return false;
  std::optional<std::string> known = KnownDigest(log_folder_, *identity_);
  if (!known) return false;
  digest_ = std::move(*known);
  ok_ = true;
  return true;
}

ReportDigest::~ReportDigest() {
  stop_ = true;
  if (pending_fd_ >= 0) ::close(pending_fd_);
}

// The digest of a mapped file, a stretch at a time (a stop asked for ends it early). Straight
// from the page cache: no copy of the bytes, some 15% less time than reading them.
std::string ReportDigest::HashMapped(const FileMapping& mapping) {
  Sha256 sha256;
  const std::string_view bytes = mapping.Bytes();
  for (std::size_t at = 0; at < bytes.size() && !stop_; at += kStretchBytes) {
    const std::size_t size = std::min(kStretchBytes, bytes.size() - at);
    mapping.EnterPages(at, size);
    sha256.Update(bytes.data() + at, size);
    mapping.DropPages(at, size);
  }
  return sha256.Hex();
}

// Closes the descriptor of a file just hashed; a file changed meanwhile (the path may since name
// another file, so the descriptor is asked) is hashed, but its identity stands for nothing.
void ReportDigest::CloseRead(int fd) {
  if (IdentityOfOpen(fd) != identity_) trusted_ = false;
  ::close(fd);
}

void ReportDigest::Hash(int fd, const std::shared_ptr<const FileMapping>& mapping) {
  if (mapping) {
    // The path may have named another file by the time it was mapped: its bytes are the ones
    // the load reads too (it maps the path a moment later), but the identity taken at the start
    // is not theirs.
    if (IdentityOf(mapping->Info()) != identity_) trusted_ = false;
    try {
      digest_ = HashMapped(*mapping);
      ok_ = !stop_;
    } catch (const std::bad_alloc&) {
      digest_ = "Unable to read " + path_ + ": " + std::strerror(ENOMEM);
    }
    CloseRead(fd);
    return;
  }
  int error = 0;
  try {
    Sha256 sha256;
    // Not cleared first: a small report touches no more of it than it fills.
    const std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(kChunkBytes);
    while (!stop_) {
      const ssize_t got = ::read(fd, chunk.get(), kChunkBytes);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      sha256.Update(chunk.get(), static_cast<std::size_t>(got));
    }
    if (error == 0) digest_ = sha256.Hex();
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
  }
  CloseRead(fd);
  ok_ = error == 0 && !stop_;
  if (error != 0) digest_ = "Unable to read " + path_ + ": " + std::strerror(error);
}

bool ReportDigest::Finish(const LineList& loaded, std::string& digest) {
  if (!plain_file_) {
    digest = Sha256Hex(loaded.Text());
    return true;
  }
  worker_.Join();
  if (pending_fd_ >= 0) Hash(std::exchange(pending_fd_, -1), MapPath());
  digest = digest_;
  return ok_;
}

}  // namespace tumult
