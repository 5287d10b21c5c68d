// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/file_identity.h"
#include "lib/worker_thread.h"

namespace tumult {

// A loaded report's bytes as its file held them, in the very buffer its lines were taken from:
// the file's mapping or the copy read (for a UTF-8 report, the copy before its conversion).
struct LoadedBytes {
  std::shared_ptr<const void> holder;  // keeps bytes alive
  std::string_view mark;   // a byte-order mark the load dropped in front of bytes, or empty
  std::string_view bytes;  // the rest of the file's bytes
  std::optional<FileIdentity> file;  // of the descriptor read, when it was a plain file
};

// Told a report's bytes as soon as a load has them in memory, before it takes its lines from them,
// so that their digest starts at once.
using BytesReadFn = std::function<void(LoadedBytes)>;

// The SHA-256 (lower-case hex) of loaded's bytes, the mark in front, on the caller's thread.
std::string Sha256Of(const LoadedBytes& loaded);

// The SHA-256 of a loaded report's bytes, worked out beside the scan on a thread of its own (a
// small report's when it is asked for, on the caller's thread): the digest is always of the bytes
// the scan read, whatever the path names meanwhile, and never taken from an earlier record.
class ReportDigest {
 public:
  // Starts hashing loaded, which it holds until the digest is done.
  explicit ReportDigest(LoadedBytes loaded);
  // Stops the hashing when it still runs.
  ~ReportDigest();
  ReportDigest(const ReportDigest&) = delete;
  ReportDigest& operator=(const ReportDigest&) = delete;

  // Waits for the digest (lower-case hex) and gives it; the bytes are let go then. What the
  // hashing thread threw (no memory, say) is thrown here.
  std::string Finish();
  // The identity of the file the bytes were read from, when a plain file.
  const std::optional<FileIdentity>& File() const { return file_; }

 private:
  void Hash();

  LoadedBytes loaded_;
  std::optional<FileIdentity> file_;
  std::atomic<bool> stop_{false};
  bool done_ = false;
  std::string digest_;
  WorkerThread worker_;
};

}  // namespace tumult
