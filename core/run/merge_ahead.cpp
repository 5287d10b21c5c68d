// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/merge_ahead.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

#include "core/log/report_digest.h"
#include "core/scan/report_file.h"
#include "core/scan/war_matrix.h"
#include "lib/report_header.h"

namespace tumult {

MergeAhead::MergeAhead(Workspace& views, const std::vector<MergeEntry>* given)
    : entries_(given != nullptr ? given : &listed_),
      game_(views.FieldText(Workspace::Field::kGame)),
      turn_(views.Turn()),
      bombing_(views.SwitchOn(Workspace::Switch::kBombing)),
      hold_(views.ReportHolding()),
      progress_(views.Progress()) {
  if (given == nullptr) {
    for (const std::string& name : views.MergeNames()) {
      listed_.push_back({views.MergeFolder() + name, {}, {}, {}});
    }
  }
  table_.Assign(views.TableView());
  reads_.resize(entries_->size());
  const auto workers = static_cast<std::size_t>(std::max(views.ScanJobs(), 1));
  // A file a worker, and one the run takes: the memory of a merge grows with the workers only.
  window_ = workers;
  const std::size_t later = entries_->size() > 1 ? entries_->size() - 1 : 0;
  try {
    for (std::size_t i = 0; i < std::min(workers, later); ++i) {
      workers_.emplace_back([this] { Work(); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: the workers started will do, and with none the run reads its
    // files itself (Holds is false).
  } catch (const std::bad_alloc&) {
    // No memory for another thread: the same (and a worker started must not be left unjoined).
  }
}

MergeAhead::~MergeAhead() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

bool MergeAhead::Holds(std::size_t entry, const std::string& path) const {
  return !workers_.empty() && entry >= 1 && entry < entries_->size() &&
         (*entries_)[entry].path == path;
}

void MergeAhead::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      return stopping_ || next_ >= entries_->size() || next_ < taken_ + window_;
    });
    if (stopping_ || next_ >= entries_->size()) return;
    const std::size_t entry = next_++;
    Read read;
    lock.unlock();
    ReadEntry(entry, read);
    lock.lock();
    read.done = true;
    reads_[entry] = std::move(read);
    changed_.notify_all();
  }
}

void MergeAhead::ReadEntry(std::size_t entry, Read& read) const {
  try {
    const MergeEntry& given = (*entries_)[entry];
    if (given.bytes) {
      LoadReportBytes(read.lines, *given.bytes);
      ReportHeader header;
      read.accepted = ReadReportHeader(read.lines, header) && header.GameName == game_ &&
                      header.TurnNumber == turn_;
      if (read.accepted) {
        read.fire = ScanLines(read.lines, 0, read.lines.Count(), table_, bombing_, true, progress_);
        read.sha256 = given.sha256;
      }
      return;
    }
    LoadedBytes loaded;
    LoadReportFile(read.lines, given.path, NoYield(), hold_, ReadableKinds::kRegularOnly, 1,
                   [&loaded](LoadedBytes bytes) { loaded = std::move(bytes); });
    ReportHeader header;
    read.accepted = ReadReportHeader(read.lines, header) && header.GameName == game_ &&
                    header.TurnNumber == turn_;
    if (read.accepted) {
      read.fire = ScanLines(read.lines, 0, read.lines.Count(), table_, bombing_, true, progress_);
      // Worked out here from the bytes the lines were taken from, which spares the log a thread.
      read.sha256 = Sha256Of(loaded);
      read.file = loaded.file;
    }
  } catch (...) {
    read.error = std::current_exception();
  }
}

bool MergeAhead::Take(std::size_t entry, Workspace& views, RunLog& log) {
  Read read;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // The run is at entry: whatever it passed by holds no room any more.
    taken_ = std::max(taken_, entry);
    changed_.notify_all();
    changed_.wait(lock, [&] { return reads_[entry].done; });
    read = std::move(reads_[entry]);
    reads_[entry] = Read();
    taken_ = std::max(taken_, entry + 1);
  }
  changed_.notify_all();
  if (read.error) std::rethrow_exception(read.error);
  const MergeEntry& given = (*entries_)[entry];
  log.Begin(given.path, std::move(read.sha256), read.file);  // a file passed over needs none
  if (given.bytes) log.NameBegun(given.log_name);
  views.ReportView().Assign(read.lines);
  if (read.accepted) MarkScannedFire(views, read.fire, log.Evidence());
  return read.accepted;
}

std::unique_ptr<MergeAhead> MergeAheadFor(Workspace& views, const std::vector<MergeEntry>* given) {
  const std::size_t count =
      given != nullptr ? given->size() : static_cast<std::size_t>(views.MergeCount());
  if (views.ScanJobs() <= 1 || count < 2) return nullptr;
  return std::make_unique<MergeAhead>(views, given);
}

}  // namespace tumult
