// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/file_identity.h"
#include "core/log/run_log.h"
#include "core/run/merge_entry.h"
#include "core/scan/parallel_scan.h"
#include "core/workspace/report_hold.h"
#include "core/workspace/workspace.h"
#include "lib/line_list.h"

namespace tumult {

// The later files of a merge read, checked and scanned on worker threads ahead of the run,
// which takes them one by one in list order: each file is then accepted or passed over, and
// marks the matrix, exactly as if the run had read and scanned it itself. Only for views whose
// bombing switch, merge list and matrix rows stay as they are while the run works.
class MergeAhead {
 public:
  // Entries 1 and on of views' merge list (or of given, when not null: it outlives this), against
  // the game and turn in its header fields and the rows of its matrix, on as many workers as the
  // views may scan with, each file's digest worked out by its worker from the bytes it scanned.
  explicit MergeAhead(Workspace& views, const std::vector<MergeEntry>* given = nullptr);
  // Stops the workers (a file half read is dropped).
  ~MergeAhead();
  MergeAhead(const MergeAhead&) = delete;
  MergeAhead& operator=(const MergeAhead&) = delete;

  // True when entry (0-based) is read ahead here from path.
  bool Holds(std::size_t entry, const std::string& path) const;
  // What the run does for a later merge file, done with the work of the workers: waits for
  // entry, begins it in log (with the digest its worker worked out), puts its lines in the
  // report view; when it is of the run's game and turn, marks its fire (MarkScannedFire into
  // the log's evidence) and gives true. Throws the FileError its load threw.
  bool Take(std::size_t entry, Workspace& views, RunLog& log);

 private:
  struct Read {
    bool done = false;
    bool accepted = false;
    LineList lines;
    ScannedFire fire;
    std::string sha256;                // of the bytes loaded, when accepted; else empty
    std::optional<FileIdentity> file;  // of the file they were read from
    std::exception_ptr error;
  };
  void Work();
  void ReadEntry(std::size_t entry, Read& read) const;

  std::vector<MergeEntry> listed_;          // the merge list's files, when no entries are given
  const std::vector<MergeEntry>* entries_;  // by entry; entry 0 (the run's own) is not read here
  std::string game_;
  std::int32_t turn_;
  LineList table_;
  bool bombing_;
  ReportHold hold_;
  RunProgress* progress_;
  // Entries read but not taken, at most: bounds the memory the reports hold.
  std::size_t window_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Read> reads_;
  std::size_t next_ = 1;   // the next entry a worker reads
  std::size_t taken_ = 1;  // entries before it the run has taken or passed by
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// A MergeAhead for a merge run of views (of given, when not null) from its first file on, or null
// when the views scan on one thread only or the list holds no later file.
std::unique_ptr<MergeAhead> MergeAheadFor(Workspace& views,
                                          const std::vector<MergeEntry>* given = nullptr);

}  // namespace tumult
