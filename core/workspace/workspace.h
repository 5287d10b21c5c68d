// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/workspace/ owns the working views and fields (table view, report view, race list, merge
// list, header fields, switches, gauges) and what shows them; no window. It may use core/'s shared
// files and lib/ (tests/layers_test.sh holds it).

#include <cstdint>
#include <string>
#include <vector>

#include "core/workspace/merge_folder_list.h"
#include "core/workspace/report_hold.h"
#include "core/workspace/run_progress.h"
#include "core/workspace/workspace_display.h"
#include "lib/line_list.h"

namespace tumult {

// The working views and fields of the main window: all working data of the program lives here,
// the same behind the Qt window and behind the command-line tool. The logic (loading, scanning,
// rendering, runs, comparison) works only through this class; what shows the data is its
// display part (views_display.h), which the window and the headless views implement.
class Workspace : public WorkspaceDisplay {
 public:
  explicit Workspace(ReportHold report_hold = ReportHold::kCopy) : report_hold_(report_hold) {}

  // The table view (Memo1), the report view (fReport) and the race list (ListRaces). A window
  // shows a list again when its Revision() changed, at the next Yield() or end of a command.
  LineList& TableView() { return table_; }
  LineList& ReportView() { return report_; }
  LineList& RaceList() { return races_; }
  const LineList& TableView() const { return table_; }
  // How the report view holds a report file: mapped only for views that live for one short run.
  ReportHold ReportHolding() const { return report_hold_; }
  // How many threads may scan reports in one run. 1 for a window: it scans on its own thread,
  // yields after every line and reads its bombing switch anew for each. More only for views
  // that nobody changes while a run works (the headless views of the command line).
  int ScanJobs() const { return scan_jobs_; }
  // Where a run tells how far it is, for a display on another thread; null when none is kept.
  RunProgress* Progress() const { return progress_; }
  void ShowTableView(bool shown);
  bool TableViewShown() const { return table_shown_; }
  // Sorts the race list once, ascending without regard to case in the user's locale; later
  // appends stay where they are put.
  void SortRaceList();

  // The merge folder list (ListRep): plain files of Folder() matching Mask(), no sub-folders and
  // no names starting with ".", sorted by name without regard to case. Reread() throws FileError
  // when the folder cannot be listed.
  void SetMergeFolder(const std::string& folder) { merge_.SetFolder(folder); }  // trailing "/"
  std::string MergeFolder() const { return merge_.Folder(); }
  void SetMergeMask(const std::string& mask) { merge_.SetMask(mask); }
  std::string MergeMask() const { return merge_.Mask(); }
  void RereadMergeList();
  int MergeCount() const { return merge_.Count(); }
  void SelectMergeEntry(int index);  // 0-based
  // Folder followed by the selected entry's name; empty when nothing is selected.
  std::string SelectedMergePath() const { return merge_.SelectedPath(); }
  // The names the list holds, in order, and the selected entry (-1: none).
  const std::vector<std::string>& MergeNames() const { return merge_.Names(); }
  int SelectedMergeEntry() const { return merge_.Selected(); }

  // The header fields; texts are cp1251.
  std::string FieldText(Field field) const { return fields_[static_cast<int>(field)]; }
  void SetFieldText(Field field, const std::string& text);
  std::int32_t Turn() const { return turn_; }  // SETurn
  void SetTurn(std::int32_t turn);

  // Switches. Changing the merge switch's state runs the window's merge switch handler
  // (CheckBox1Click: the list shown or hidden, then read anew).
  bool SwitchOn(Switch which) const { return which == Switch::kMerge ? merge_on_ : bombing_on_; }
  void SetSwitch(Switch which, bool on);

 protected:
  void SetScanJobs(int jobs) { scan_jobs_ = jobs < 1 ? 1 : jobs; }
  void SetProgress(RunProgress* progress) { progress_ = progress; }

 private:
  ReportHold report_hold_;
  int scan_jobs_ = 1;
  RunProgress* progress_ = nullptr;
  LineList table_, report_, races_;
  bool table_shown_ = true;
  MergeFolderList merge_;
  std::string fields_[4];
  std::int32_t turn_ = -1;
  bool merge_on_ = false, bombing_on_ = true;
};

// Clears the header: the four text fields empty, the turn -1.
void ClearHeader(Workspace& views);

}  // namespace tumult
