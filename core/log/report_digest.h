#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/file_identity.h"
#include "lib/file_mapping.h"
#include "lib/line_list.h"
#include "lib/worker_thread.h"

namespace tumult {

// Reports of this size or more are looked up in the battle log by their identity before they are
// hashed; a smaller one is hashed sooner than the log is opened.
inline constexpr std::int64_t kKnownDigestBytes = std::int64_t{1} << 20;

// The SHA-256 of a report file's bytes as they are on disk (for a UTF-8 report the original
// bytes, not the converted text), worked out on a thread of its own from a descriptor opened
// at the start, so that it costs no time beside the load and the scan of the report (a small
// report from the same descriptor, when the digest is asked for). A large report that the battle
// log of log_folder knows by its identity, settled and unchanged, is not read again for it.
class ReportDigest {
 public:
  // Opens the file at path and, when it is a plain file, starts hashing it (or looking it up in
  // the log of log_folder, unless that is empty). A file that cannot be opened starts nothing
  // (the load reports the error). now_ns is the realtime clock's now, which tells whether the
  // file is settled (SettledAt).
  ReportDigest(const std::string& path, std::string log_folder, std::int64_t now_ns);
  // Stops the hashing when it still runs.
  ~ReportDigest();
  ReportDigest(const ReportDigest&) = delete;
  ReportDigest& operator=(const ReportDigest&) = delete;

  // Waits for the digest and gives it; true on success. A report that is no plain file (a pipe)
  // cannot be read twice, so the text loaded from it (lines with CR LF) is hashed instead. False
  // with the read error's message in digest when the file could not be read; what the hashing
  // thread threw (no memory, say) is thrown here.
  bool Finish(const LineList& loaded, std::string& digest);
  // True when the file is read again for its digest (a plain file), so that Finish needs not
  // the loaded text.
  bool Reads() const { return plain_file_; }
  // After Finish, the file's identity when the digest is of the bytes it stands for: a plain
  // file, settled when opened, with the same identity after it was read.
  std::optional<FileIdentity> Identity() const { return trusted_ ? identity_ : std::nullopt; }

 private:
  // The report mapped by its path, as the load maps it, or null when the path maps no more
  // (then the descriptor opened at the start is read).
  std::shared_ptr<const FileMapping> MapPath() const;
  void Hash(int fd, const std::shared_ptr<const FileMapping>& mapping);
  void CloseRead(int fd);
  std::string HashMapped(const FileMapping& mapping);

  // The digest the log knows for this file, if any.
  bool LookUp();

  std::string path_;
  std::string log_folder_;
  bool plain_file_ = false;
  std::optional<FileIdentity> identity_;
  bool trusted_ = false;  // identity_ stands for the bytes hashed
  int pending_fd_ = -1;   // a small report's (or one no thread was had for), hashed in Finish
  std::atomic<bool> stop_{false};
  std::string digest_;  // or the read error's message
  bool ok_ = false;
  WorkerThread worker_;
};

}  // namespace tumult
