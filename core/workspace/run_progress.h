// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>

namespace tumult {

// How far a run of the command line is: counted by the threads that work, read by a display on
// a thread of its own. Relaxed counts; a display needs no more.
struct RunProgress {
  std::atomic<std::uint64_t> bytes_scanned{0};  // of the reports' lines, line ends included
  std::atomic<int> reports_merged{0};           // merge files dealt with (taken or passed over)
  std::atomic<int> reports_total{0};            // merge files in all; 0 for a single report
  std::atomic<int> reports_found{0};            // an import: the reports found so far
  std::atomic<int> reports_read{0};             // an import: those of them merged or unchanged

  void Scanned(std::uint64_t bytes) { bytes_scanned.fetch_add(bytes, std::memory_order_relaxed); }
};

// A merge is at its file number done + 1 of total (progress may be null).
inline void NoteMergeFile(RunProgress* progress, int done, int total) {
  if (progress == nullptr) return;
  progress->reports_total.store(total, std::memory_order_relaxed);
  progress->reports_merged.store(done, std::memory_order_relaxed);
}

}  // namespace tumult
