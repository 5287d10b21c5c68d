#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include "lib/file_mapping.h"
#include "lib/line_list.h"

// The SHA-256 (lower-case hex) of bytes.
std::string Sha256Hex(std::string_view bytes);

// The SHA-256 of a report file's bytes as they are on disk (for a UTF-8 report the original
// bytes, not the converted text), worked out on a thread of its own from a descriptor opened
// at the start, so that it costs no time beside the load and the scan of the report (a small
// report from the same descriptor, when the digest is asked for).
class ReportDigest {
 public:
  // Opens the file at path and, when it is a plain file, starts hashing it. A file that cannot
  // be opened starts nothing (the load reports the error).
  explicit ReportDigest(const std::string& path);
  // Stops the hashing when it still runs.
  ~ReportDigest();
  ReportDigest(const ReportDigest&) = delete;
  ReportDigest& operator=(const ReportDigest&) = delete;

  // Waits for the digest and gives it; true on success. A report that is no plain file (a pipe)
  // cannot be read twice, so the text loaded from it (lines with CR LF) is hashed instead. False
  // with the read error's message in digest when the file could not be read.
  bool Finish(const LineList& loaded, std::string& digest);
  // True when the file is read again for its digest (a plain file), so that Finish needs not
  // the loaded text.
  bool Reads() const { return plain_file_; }

 private:
  void Hash(int fd);
  std::string HashMapped(const FileMapping& mapping);

  std::string path_;
  bool plain_file_ = false;
  int pending_fd_ = -1;  // a small report's, hashed in Finish
  std::atomic<bool> stop_{false};
  std::string digest_;  // or the read error's message
  bool ok_ = false;
  std::thread worker_;
};
