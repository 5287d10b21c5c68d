// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/import.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/import/import_record.h"
#include "core/import/later_writes.h"
#include "core/import/ordered_work.h"
#include "core/import/report_groups.h"
#include "core/import/report_sources.h"
#include "core/import/source_files.h"
#include "core/log/sha256.h"
#include "core/program_folder.h"
#include "core/run/runs.h"
#include "lib/file_error.h"
#include "lib/files.h"

namespace tumult {

namespace {

// The reports of the sources found, in the order found; what was passed over or could not be
// read goes to the summary.
std::vector<FoundReport> ReadSources(Workspace& views, const SourceSearch& search,
                                     ImportSummary& summary) {
  std::vector<FoundReport> found;
  RunProgress* progress = views.Progress();
  InOrderOnWorkers<SourceReports>(
      search.files.size(), views.ScanJobs(),
      [&](std::size_t i) { return ReadSource(search.files[i]); },
      [&](std::size_t, SourceReports& read) {
        if (!read.error.empty()) summary.errors.push_back(read.error);
        for (PassedOver& passed : read.passed_over)
          summary.passed_over.push_back(std::move(passed));
        if (progress != nullptr) {
          progress->reports_found.fetch_add(static_cast<int>(read.reports.size()),
                                            std::memory_order_relaxed);
        }
        for (FoundReport& report : read.reports) found.push_back(std::move(report));
      });
  return found;
}

std::string TablePathOf(const std::string& app_folder, const ReportGroup& group) {
  return GameFolderPath(app_folder, group.game) + TableFileName(group.game, group.turn);
}

std::vector<std::string> SortedDigests(const ReportGroup& group) {
  std::vector<std::string> digests;
  for (const FoundReport& report : group.reports) digests.push_back(report.sha256);
  std::sort(digests.begin(), digests.end());
  return digests;
}

// A report read again for its merge, with the digest of the very bytes read, or the message of
// why it could not be.
struct ReadAgain {
  std::string bytes;
  std::string sha256;
  std::string error;
};

// The merge's entries of group: a report file by its path, a report in mail by its bytes (read
// again on workers). A report that can no longer be read is left out, its message in errors.
std::vector<MergeEntry> EntriesOf(Workspace& views, const ReportGroup& group,
                                  std::vector<std::string>& errors) {
  std::vector<MergeEntry> entries;
  // Report files are the merge's to read: workers only for the mail to decode again.
  const bool mail = std::any_of(group.reports.begin(), group.reports.end(),
                                [](const FoundReport& report) { return report.in_mail; });
  InOrderOnWorkers<ReadAgain>(
      group.reports.size(), mail ? views.ScanJobs() : 0,
      [&](std::size_t i) {
        ReadAgain read;
        if (!group.reports[i].in_mail) return read;
        try {
          read.bytes = ReportBytes(group.reports[i]);
          read.sha256 = Sha256Hex(read.bytes);
        } catch (const FileError& error) {
          read.error = error.what();
        }
        return read;
      },
      [&](std::size_t i, ReadAgain& read) {
        const FoundReport& report = group.reports[i];
        if (!read.error.empty()) {
          errors.push_back(read.error);
        } else if (!report.in_mail) {
          entries.push_back({report.file, {}, {}, {}});
        } else {
          entries.push_back(
              {report.source, std::move(read.bytes), report.log_name, std::move(read.sha256)});
        }
      });
  return entries;
}

// Merges group into its table and keeps its record; gives the table's turn in the summary.
ImportedTurn WriteGroup(Workspace& views, const std::string& app_folder, const ReportGroup& group,
                        ImportSummary& summary, LaterWrites& later) {
  ImportedTurn turn;
  turn.turn = group.turn;
  const std::vector<MergeEntry> entries = EntriesOf(views, group, summary.errors);
  if (entries.empty()) return turn;
  const RunResult result = MergeReports(views, app_folder, entries);
  if (!result.log_failed.empty()) throw FileError(result.log_failed);
  for (const PassedOver& passed : result.passed_over) summary.passed_over.push_back(passed);
  if (!result.Written()) return turn;
  turn.table = result.table_path;
  turn.written = true;
  for (const MergeEntry& entry : entries) {
    const bool passed = std::any_of(result.passed_over.begin(), result.passed_over.end(),
                                    [&](const PassedOver& p) { return p.path == entry.path; });
    if (!passed) turn.reports.push_back(entry.path);
  }
  ImportRecord record;
  record.table_sha256 = Sha256Hex(ReadFileBytes(result.table_path));
  record.bombing = views.SwitchOn(Workspace::Switch::kBombing);
  record.reports = SortedDigests(group);
  later.Written(app_folder, result.table_path, std::move(record));
  return turn;
}

}  // namespace

ImportSummary ImportReports(Workspace& views, const std::string& app_folder,
                            const std::vector<std::string>& paths, const ImportControl& control) {
  ImportSummary summary;
  const SourceSearch search = FindSources(paths);
  summary.errors = search.errors;
  const std::vector<ReportGroup> groups = GroupReports(ReadSources(views, search, summary));

  const bool bombing = views.SwitchOn(Workspace::Switch::kBombing);
  std::vector<bool> unchanged;
  for (const ReportGroup& group : groups) {
    unchanged.push_back(
        TableUnchanged(TablePathOf(app_folder, group), bombing, SortedDigests(group)));
  }
  // The program folder's last table and settings are the last group's after any write.
  if (!unchanged.empty() && unchanged.back() &&
      std::find(unchanged.begin(), unchanged.end(), false) != unchanged.end()) {
    unchanged.back() = false;
  }

  RunProgress* progress = views.Progress();
  LaterWrites later;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0 && control.cancelled && control.cancelled()) break;
    const ReportGroup& group = groups[g];
    ImportedTurn turn;
    if (unchanged[g]) {
      turn.turn = group.turn;
      turn.table = TablePathOf(app_folder, group);
      for (const FoundReport& report : group.reports) turn.reports.push_back(report.source);
    } else {
      turn = WriteGroup(views, app_folder, group, summary, later);
      if (turn.table.empty()) continue;
    }
    if (control.progress)
      control.progress(static_cast<int>(g + 1), static_cast<int>(groups.size()));
    if (progress != nullptr) {
      progress->reports_read.fetch_add(static_cast<int>(group.reports.size()),
                                       std::memory_order_relaxed);
    }
    if (summary.games.empty() || summary.games.back().game != group.game) {
      summary.games.push_back({group.game, {}});
    }
    summary.games.back().turns.push_back(std::move(turn));
  }
  later.Finish();
  return summary;
}

}  // namespace tumult
