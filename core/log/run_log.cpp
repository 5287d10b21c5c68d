// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/run_log.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <string_view>

#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/report_header.h"
#include "lib/worker_thread.h"

namespace tumult {

namespace {

// The race a matrix row stands for, as the roster writes it: the row up to its first "=".
std::string MatrixRace(std::string_view row) { return std::string(row.substr(0, row.find('='))); }

// A record of fewer rows is made on the caller's thread: at some 2 us a row it takes under 10 ms,
// less than a window goes between two yields anyway, and a short run is spared a thread's start.
constexpr std::size_t kRowsRecordedInPlace = 4096;
// How long a caller waiting for a record made on a thread goes between two yields at most.
constexpr std::chrono::milliseconds kYieldEvery{5};

// The rows a record of reports writes at most: each report's own, its events and their lines.
std::size_t RowsOf(const std::vector<LoggedReport>& reports) {
  std::size_t rows = 0;
  for (const LoggedReport& report : reports) {
    rows += 1 + report.fires.size();
    for (const LoggedFire& fire : report.fires) rows += fire.evidence.size();
  }
  return rows;
}

}  // namespace

void RunLog::FinishDigests() {
  for (std::size_t i = 0; i < digests_.size(); ++i) {
    if (!digests_[i]) continue;
    reports_[i].sha256 = digests_[i]->Finish();
    reports_[i].file = digests_[i]->File();
    digests_[i].reset();
  }
}

void RunLog::Begin(const std::string& path, LoadedBytes loaded) {
  path_ = path;
  file_name_.clear();
  digest_.reset();  // stops the hashing of a report left out
  FinishDigests();
  digest_ = std::make_unique<ReportDigest>(std::move(loaded));
  evidence_ = FireEvidence();
}

void RunLog::Begin(const std::string& path, std::string sha256, std::optional<FileIdentity> file) {
  path_ = path;
  file_name_.clear();
  digest_.reset();
  FinishDigests();
  given_sha256_ = std::move(sha256);
  given_file_ = file;
  evidence_ = FireEvidence();
}

void RunLog::End(Workspace& views) {
  const LineList& report = views.ReportView();
  const LineList& table = views.TableView();
  LoggedReport logged;
  logged.game = views.FieldText(Workspace::Field::kGame);
  logged.turn = views.Turn();
  ReportHeader header;
  if (ReadReportHeader(report, header)) logged.owner = header.OwnerName;
  logged.file_name = file_name_.empty() ? FileNameOf(path_) : file_name_;
  logged.roster = ReadRosterFigures(report);
  logged.run_position = static_cast<std::int32_t>(reports_.size());
  for (const FireEvidence::Cell& cell : evidence_.Cells()) {
    LoggedFire fire;
    fire.shooter = MatrixRace(table.Get(cell.shooter));
    fire.target = MatrixRace(table.Get(cell.target));
    fire.kind = cell.kind;
    fire.counted = cell.counted;
    fire.lines = cell.lines;
    for (std::int64_t i = 0; i < cell.lines && i < std::int64_t{FireEvidence::kKeptLines}; ++i) {
      const std::int64_t line = cell.first[static_cast<std::size_t>(i)];
      fire.evidence.push_back({line, std::string(report.Get(static_cast<std::size_t>(line - 1)))});
    }
    logged.fires.push_back(std::move(fire));
  }
  if (!digest_) {
    logged.sha256 = given_sha256_;
    logged.file = given_file_;
  }
  digests_.push_back(std::move(digest_));
  reports_.push_back(std::move(logged));
}

namespace {

// The HeldLogReports, if any, that RunLog::Record on this thread adds its reports to.
thread_local HeldLogReports* held_reports = nullptr;

}  // namespace

HeldLogReports::HeldLogReports() { held_reports = this; }

HeldLogReports::~HeldLogReports() { held_reports = nullptr; }

std::string RunLog::Record(Workspace& views) {
  if (reports_.empty()) return {};
  FinishDigests();
  if (held_reports != nullptr) {
    std::vector<LoggedReport>& held = held_reports->Reports();
    held.insert(held.end(), std::make_move_iterator(reports_.begin()),
                std::make_move_iterator(reports_.end()));
    reports_.clear();
    return {};
  }
  const std::string read_at = UtcTimestamp();
  std::string failed;
  const auto record = [this, &read_at, &failed] {
    try {
      RecordReports(app_folder_, reports_, read_at);
    } catch (const FileError& error) {
      failed = error.what();
    }
  };
  // Views that scan on one thread may yield to a user (a window); those that scan on more are
  // the command line's, whose yields do nothing: a thread there would only cost its start and a
  // cold cache (some 3 ms of a record of 64,000 events read again).
  if (views.ScanJobs() > 1 || RowsOf(reports_) < kRowsRecordedInPlace) {
    record();
    return failed;
  }

  // The thread reads only what this log holds (reports_, app_folder_, read_at), which nothing a
  // yield runs can reach; the caller waits for it here, so the table is saved before the record
  // is made and the run ends after it, as when the record is made in place.
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  WorkerThread worker;  // joined before what its work refers to goes, however the wait ends
  const bool started = worker.Start([&] {
    // Told however the record ends: a failure other than a FileError is rethrown by Join.
    struct Tell {
      std::mutex& mutex;
      std::condition_variable& ended;
      bool& done;
      ~Tell() {
        const std::lock_guard lock(mutex);
        done = true;
        ended.notify_one();
      }
    } tell{mutex, ended, done};
    record();
  });
  if (!started) {
    record();
    return failed;
  }
  for (;;) {
    views.Yield();
    std::unique_lock lock(mutex);
    if (ended.wait_for(lock, kYieldEvery, [&done] { return done; })) break;
  }
  worker.Join();
  return failed;
}

}  // namespace tumult
