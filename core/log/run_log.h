// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/fire_evidence.h"
#include "core/log/log_writer.h"
#include "core/log/report_digest.h"
#include "core/workspace/workspace.h"

namespace tumult {

// What a run gathers for the battle log, report by report, and records once its documents are
// saved.
class RunLog {
 public:
  // For a run whose program folder (and battle log) is app_folder.
  explicit RunLog(std::string app_folder) : app_folder_(std::move(app_folder)) {}

  // Before a report's scan, as soon as its load has read its bytes: its digest starts on them
  // (the digests of the reports ended before it are finished, so that their bytes are let go, and
  // that of a report begun and left out is stopped).
  void Begin(const std::string& path, LoadedBytes loaded);
  // What tells a load of the report at path its bytes: Begin(path, them).
  BytesReadFn DigestOf(const std::string& path) {
    return [this, path](LoadedBytes loaded) { Begin(path, std::move(loaded)); };
  }
  // Begin for a report whose SHA-256 (lower-case hex) the caller worked out already from the
  // bytes it loaded (of a file of that identity, when one is given): no digest is started.
  void Begin(const std::string& path, std::string sha256, std::optional<FileIdentity> file);
  // The file name the log records for the report begun, in place of its path's (a report from
  // mail is named "inbox.mbox#3/2").
  void NameBegun(std::string file_name) { file_name_ = std::move(file_name); }
  // The evidence for the scan of the report begun.
  FireEvidence& Evidence() { return evidence_; }
  // After the scan of the report begun, with it still in the report view and the matrix in the
  // table view: its fire named as the matrix rows are, its evidence lines taken from the view.
  void End(Workspace& views);
  // Records the reports ended in the log. Empty on success, else the message ("Unable to write
  // to <path>: <reason>"); never throws a FileError. A record of many rows for views that scan on
  // one thread (a window's) is written on a thread of its own while the caller yields to them.
  // While a HeldLogReports lives on the calling thread, the reports go to it instead.
  std::string Record(Workspace& views);

 private:
  std::string app_folder_;
  std::string path_;
  std::string file_name_;  // empty: the file name of path_
  // The digests still at work, of the reports ended (null when done) before the one begun.
  void FinishDigests();

  std::unique_ptr<ReportDigest> digest_;  // null when the digest was given
  std::string given_sha256_;
  std::optional<FileIdentity> given_file_;
  FireEvidence evidence_;
  std::vector<LoggedReport> reports_;
  // Per report ended, the digest still at work (null when done): waited for in Record, after
  // the documents are saved, so that a small run does not wait for it, or at the next Begin.
  std::vector<std::unique_ptr<ReportDigest>> digests_;
};

// While one is alive, RunLog::Record on its thread records nothing: it adds the reports it
// would record here, in order, for a caller that records those of many runs in one transaction
// (RecordReports). Not nested.
class HeldLogReports {
 public:
  HeldLogReports();
  ~HeldLogReports();
  HeldLogReports(const HeldLogReports&) = delete;
  HeldLogReports& operator=(const HeldLogReports&) = delete;

  // The reports held, the earliest first; the caller takes them as it records them.
  std::vector<LoggedReport>& Reports() { return reports_; }

 private:
  std::vector<LoggedReport> reports_;
};

}  // namespace tumult
