// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"

namespace tumult {

// The views without a window, for the command-line tool and the tests: the display part records
// what a window would show. The open dialog answers with the path given to it beforehand;
// messages are kept in Messages().
class HeadlessWorkspace : public Workspace {
 public:
  // Reports are copied by default; mapped for a run that ends before the file is likely to change.
  explicit HeadlessWorkspace(ReportHold report_hold = ReportHold::kCopy) : Workspace(report_hold) {}

  // Headless views may scan in parallel, as no user changes them during a run (see Workspace).
  using Workspace::SetProgress;
  using Workspace::SetScanJobs;

  bool MergeSwitchEnabled() const { return merge_switch_enabled_; }
  // True while the merge folder list is shown (the merge switch handler's doing).
  bool MergeListShown() const { return merge_list_shown_; }

  void SetGauge(Gauge which, int progress) override;
  void ShowGauge(Gauge which, bool shown) override;
  int GaugeValue(Gauge which) const { return gauges_[Index(which)].value; }
  bool GaugeShown(Gauge which) const { return gauges_[Index(which)].shown; }
  // Every value set on a gauge, in order (for tests).
  const std::vector<int>& GaugeHistory(Gauge which) const { return gauges_[Index(which)].history; }

  void SetBusy(bool busy) override { busy_ = busy; }
  bool Busy() const { return busy_; }
  void EnableButton(Button which, bool enabled) override;
  bool ButtonEnabled(Button which) const;
  void EnableMergeSwitch(bool enabled) override { merge_switch_enabled_ = enabled; }

  void SelectFilter(int index) override { filter_ = index; }
  int SelectedFilter() const override { return filter_; }
  void SetDialogFolder(const std::string& folder) override { dialog_folder_ = folder; }
  std::string DialogFolder() const { return dialog_folder_; }
  // The answer of the next ShowOpenDialog(): a path, or nullopt for a cancelled dialog.
  void SetDialogAnswer(std::optional<std::string> path) { dialog_answer_ = std::move(path); }
  bool ShowOpenDialog() override;
  std::string ChosenFile() const override { return chosen_file_; }

  void ShowTablePage() override { table_page_shown_ = true; }
  void ShowMessage(const std::string& text, const std::string& detail) override {
    messages_.push_back(text);
    details_.push_back(detail);
    errors_.push_back(false);
  }
  void ShowError(const std::string& text, const std::string& detail) override {
    ShowMessage(text, detail);
    errors_.back() = true;
  }
  const std::vector<std::string>& Messages() const { return messages_; }
  // The detail of each message, in the same order.
  const std::vector<std::string>& MessageDetails() const { return details_; }
  // Whether each message was shown as an error, in the same order.
  const std::vector<bool>& MessageIsError() const { return errors_; }
  void Yield() override { ++yields_; }
  long long YieldCount() const { return yields_; }

 protected:
  // Fields, switches, the list's names and the table view are read back from Workspace itself.
  void FieldChanged(Field, const std::string&) override {}
  void TurnChanged(std::int32_t) override {}
  void SwitchChanged(Switch, bool) override {}
  void MergeListShown(bool shown) override { merge_list_shown_ = shown; }
  void MergeListRead(const std::vector<std::string>&) override {}
  void MergeEntrySelected(int) override {}
  void TableViewShownChanged(bool) override {}

 private:
  struct GaugeState {
    int value = 0;
    bool shown = false;
    std::vector<int> history;
  };
  static int Index(Gauge which) { return which == Gauge::kLineScan ? 0 : 1; }

  bool merge_switch_enabled_ = true;
  bool merge_list_shown_ = false;
  GaugeState gauges_[2];
  bool busy_ = false, process_enabled_ = true, compare_enabled_ = true;
  int filter_ = 1;
  std::string dialog_folder_;
  std::optional<std::string> dialog_answer_;
  std::string chosen_file_;
  bool table_page_shown_ = false;
  std::vector<std::string> messages_, details_;
  std::vector<bool> errors_;
  long long yields_ = 0;
};

}  // namespace tumult
