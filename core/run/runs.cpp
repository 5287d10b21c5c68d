// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/runs.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/run_log.h"
#include "core/messages.h"
#include "core/run/merge_ahead.h"
#include "core/scan/report_file.h"
#include "core/scan/war_matrix.h"
#include "core/table/table_document.h"
#include "lib/cp1251.h"
#include "lib/file_mapping.h"
#include "lib/files.h"
#include "lib/fill_in.h"
#include "lib/report_header.h"
#include "lib/yield.h"

namespace tumult {

namespace {

// The busy cursor for the length of a run. When a file error ends the run half way, the window
// is also put back at rest: the table view shown again (it may have been hidden for the scan)
// and both gauges hidden, so no "please wait" stays on screen.
class BusyRun {
 public:
  explicit BusyRun(Workspace& views) : views_(views), exceptions_(std::uncaught_exceptions()) {
    views_.SetBusy(true);
  }
  ~BusyRun() {
    if (std::uncaught_exceptions() > exceptions_) {
      views_.ShowTableView(true);
      views_.ShowGauge(Workspace::Gauge::kLineScan, false);
      views_.ShowGauge(Workspace::Gauge::kFile, false);
    }
    views_.SetBusy(false);
  }
  BusyRun(const BusyRun&) = delete;
  BusyRun& operator=(const BusyRun&) = delete;

 private:
  Workspace& views_;
  int exceptions_;
};

// Why the report now in the report view is not of the game and turn in the header fields (the
// game name compared exactly, letter case included), in UTF-8; empty when it is.
std::string OtherGameOrTurn(Workspace& views) {
  ReportHeader header;
  if (!ReadReportHeader(views.ReportView(), header, [&views] { views.Yield(); }))
    return Tr("no turn report");
  if (header.GameName == views.FieldText(Workspace::Field::kGame) &&
      header.TurnNumber == views.Turn())
    return {};
  return FillIn(
      Tr("game {1} turn {2}, not {3} turn {4}"),
      {Cp1251ToUtf8(header.GameName), std::to_string(header.TurnNumber),
       Cp1251ToUtf8(views.FieldText(Workspace::Field::kGame)), std::to_string(views.Turn())});
}

// Whether a mapped report file lost pages (it shrank, or its disk failed) since the count
// was losses.
bool CutShortSince(std::uint64_t losses) { return FileMapping::PageLossCount() != losses; }

// Why a report that LoadReport refused gave no table: too many races (the reason then set), or
// otherwise the run's own "no report" outcome.
RunOutcome RefusedOutcome(Workspace& views, RunOutcome no_report, RunResult& result) {
  const std::size_t races = views.RaceList().Count();
  if (races <= kMaxRaces) return no_report;
  result.reason = TooManyRacesMessage(races);
  return RunOutcome::kTooManyRaces;
}

// Loads the entry's report given in memory into the report view, beginning it in log with its
// digest and log name; with all of it when first (LoadReportText), else only its lines.
bool LoadGivenReport(Workspace& views, RunLog& log, const MergeEntry& entry, bool first) {
  log.Begin(entry.path, entry.sha256, std::nullopt);
  log.NameBegun(entry.log_name);
  if (first) return LoadReportText(views, *entry.bytes);
  LoadReportBytes(views.ReportView(), *entry.bytes, [&views] { views.Yield(); });
  return true;
}

// The merge of views' merge list, or of given when not null.
RunResult MergeRun(Workspace& views, const std::string& app_folder,
                   const std::vector<MergeEntry>* given) {
  RunResult result;
  const int files = given != nullptr ? static_cast<int>(given->size()) : views.MergeCount();
  if (files == 0) {
    result.outcome = RunOutcome::kEmptyMergeFolder;
    result.subject = views.MergeFolder();
    result.merge_mask = views.MergeMask();
    return result;
  }

  views.SetGauge(Workspace::Gauge::kFile, 0);
  views.ShowGauge(Workspace::Gauge::kFile, true);
  ClearHeader(views);
  views.TableView().Clear();
  bool started = false;
  const std::uint64_t losses = FileMapping::PageLossCount();
  RunLog log(app_folder);
  std::unique_ptr<MergeAhead> ahead;  // the later files read and scanned side by side
  {
    BusyRun busy(views);
    for (int k = 1; k <= files; ++k) {
      const MergeEntry* entry =
          given != nullptr ? &(*given)[static_cast<std::size_t>(k - 1)] : nullptr;
      if (entry == nullptr) views.SelectMergeEntry(k - 1);
      // Taken before the yield: a handler run then may read the list anew. A listed file may be
      // replaced meanwhile: only a regular file is read, so a FIFO cannot stop the run.
      const std::string path = entry != nullptr ? entry->path : views.SelectedMergePath();
      const bool in_memory = entry != nullptr && entry->bytes.has_value();
      views.SetGauge(Workspace::Gauge::kFile, 100 * k / files);
      NoteMergeFile(views.Progress(), k - 1, files);
      views.Yield();
      if (path.empty()) continue;  // the entry left the list meanwhile
      if (k == 1) {
        started = in_memory
                      ? LoadGivenReport(views, log, *entry, true)
                      : LoadReport(views, path, ReadableKinds::kRegularOnly, log.DigestOf(path));
        result.subject = path;
        if (!started) result.passed_over.push_back({path, Tr("no turn report")});
        if (started) ahead = MergeAheadFor(views, given);
      }
      if (!started) continue;
      std::string passed_over_because;
      bool scanned = false;
      if (k > 1) {
        if (ahead && ahead->Holds(static_cast<std::size_t>(k - 1), path)) {
          scanned = ahead->Take(static_cast<std::size_t>(k - 1), views, log);
          // The report is in the report view either way: a file passed over is told why.
          if (!scanned) passed_over_because = OtherGameOrTurn(views);
        } else {
          if (in_memory) {
            LoadGivenReport(views, log, *entry, false);
          } else {
            LoadReportView(views, path, ReadableKinds::kRegularOnly, log.DigestOf(path));
          }
          passed_over_because = OtherGameOrTurn(views);
        }
      }
      if (passed_over_because.empty()) {
        if (!scanned) ScanBattles(views, log.Evidence());
        log.End(views);
      } else {
        result.passed_over.push_back({path, passed_over_because});
      }
    }
    ahead.reset();
    if (started) {
      result.table_path = WriteWarTable(views, app_folder);
      result.outcome = RunOutcome::kWritten;
      result.log_failed = log.Record(views);
    } else {
      result.outcome = RefusedOutcome(views, RunOutcome::kFirstMergeFileNoReport, result);
    }
  }
  result.report_cut_short = CutShortSince(losses);
  views.SetGauge(Workspace::Gauge::kFile, 100);
  views.ShowGauge(Workspace::Gauge::kFile, false);
  return result;
}

}  // namespace

RunResult ProcessReport(Workspace& views, const std::string& app_folder, const std::string& path) {
  RunResult result;
  const std::uint64_t losses = FileMapping::PageLossCount();
  BusyRun busy(views);
  ClearHeader(views);
  views.TableView().Clear();
  RunLog log(app_folder);
  if (LoadReport(views, path, ReadableKinds::kAny, log.DigestOf(path))) {
    ScanBattles(views, log.Evidence());
    log.End(views);
    result.table_path = WriteWarTable(views, app_folder);
    result.outcome = RunOutcome::kWritten;
    result.log_failed = log.Record(views);
  } else {
    result.subject = path;
    result.outcome = RefusedOutcome(views, RunOutcome::kNotAReport, result);
  }
  result.report_cut_short = CutShortSince(losses);
  return result;
}

RunResult MergeReports(Workspace& views, const std::string& app_folder,
                       const std::vector<MergeEntry>& entries) {
  return MergeRun(views, app_folder, &entries);
}

RunResult ProcessChosenReports(Workspace& views, const std::string& app_folder) {
  views.SelectFilter(1);
  views.ShowTablePage();
  views.RereadMergeList();
  views.ShowGauge(Workspace::Gauge::kLineScan, false);
  views.ShowGauge(Workspace::Gauge::kFile, false);
  if (views.SwitchOn(Workspace::Switch::kMerge)) return MergeRun(views, app_folder, nullptr);
  if (!views.ShowOpenDialog()) return {};
  return ProcessReport(views, app_folder, views.ChosenFile());
}

RunResult ProcessCommandLineReport(Workspace& views, const std::string& app_folder,
                                   const std::vector<std::string>& args) {
  if (args.empty()) return {};
  views.SetSwitch(Workspace::Switch::kMerge, false);
  views.EnableMergeSwitch(false);
  views.EnableButton(Workspace::Button::kProcess, false);
  views.EnableButton(Workspace::Button::kCompare, false);

  const RunResult result = ProcessReport(views, app_folder, args[0]);
  if (args.size() >= 2) {
    ForceFolders(FolderOf(args[1]));
    views.TableView().SaveToFile(args[1]);
  }
  return result;
}

}  // namespace tumult
