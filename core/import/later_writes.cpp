// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/later_writes.h"

#include "core/log/log_writer.h"
#include "lib/file_error.h"

namespace tumult {

namespace {

// The reports held for the log before they are recorded: about 10 MB of fire and evidence lines
// for reports of a big game, and one transaction in place of dozens.
constexpr std::size_t kLogBatchReports = 256;

}  // namespace

LaterWrites::~LaterWrites() {
  if (finished_) return;
  try {
    RecordLog();
  } catch (const FileError&) {
    // Their tables keep no import record: the next import writes them again.
  }
  try {
    copies_.WriteHeld();
  } catch (const FileError&) {
    // The failure that ended the import is the one told.
  }
}

void LaterWrites::Written(const std::string& app_folder, const std::string& table_path,
                          ImportRecord record) {
  app_folder_ = app_folder;
  unlogged_.emplace_back(table_path, std::move(record));
  if (log_.Reports().size() >= kLogBatchReports) RecordLog();
}

void LaterWrites::Finish() {
  finished_ = true;
  RecordLog();
  copies_.WriteHeld();
  records_.Finish();
}

void LaterWrites::RecordLog() {
  if (!log_.Reports().empty()) {
    RecordReports(app_folder_, log_.Reports(), UtcTimestamp());
    log_.Reports().clear();
  }
  for (auto& [table_path, record] : unlogged_) records_.Write(table_path, std::move(record));
  unlogged_.clear();
}

}  // namespace tumult
