// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/report_digest.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/log/sha256.h"

namespace tumult {

namespace {

// A smaller report is hashed only when its digest is asked for, on the caller's thread: starting
// a thread costs a short run more than hashing its bytes.
constexpr std::size_t kOwnThreadBytes = std::size_t{1} << 20;
// The hashing looks for a stop between stretches of this size.
constexpr std::size_t kStretchBytes = std::size_t{4} << 20;

// Sha256Of, ended early (with a digest of part of the bytes) once stop is set.
std::string Sha256Until(const LoadedBytes& loaded, const std::atomic<bool>& stop) {
  Sha256 sha256;
  sha256.Update(loaded.mark.data(), loaded.mark.size());
  const std::string_view bytes = loaded.bytes;
  for (std::size_t at = 0; at < bytes.size() && !stop; at += kStretchBytes) {
    sha256.Update(bytes.data() + at, std::min(kStretchBytes, bytes.size() - at));
  }
  return sha256.Hex();
}

}  // namespace

std::string Sha256Of(const LoadedBytes& loaded) {
  const std::atomic<bool> never{false};
  return Sha256Until(loaded, never);
}

ReportDigest::ReportDigest(LoadedBytes loaded) : loaded_(std::move(loaded)), file_(loaded_.file) {
  if (loaded_.bytes.size() < kOwnThreadBytes) return;
  // Without a thread to be had, Finish hashes on the caller's.
  worker_.Start([this] { Hash(); });
}

// The worker, the last member, is joined once stop_ is set.
ReportDigest::~ReportDigest() { stop_ = true; }

void ReportDigest::Hash() {
  digest_ = Sha256Until(loaded_, stop_);
  done_ = true;
}

std::string ReportDigest::Finish() {
  worker_.Join();
  if (!done_) Hash();
  loaded_ = LoadedBytes();
  return digest_;
}

}  // namespace tumult
