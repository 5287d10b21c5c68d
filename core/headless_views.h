#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/merge_folder_list.h"
#include "core/views.h"

// The views without a window, for the command-line tool and the tests. The merge folder list
// reads the file system; the open dialog answers with the path given to it beforehand; messages
// are kept in Messages().
class HeadlessViews : public Views {
 public:
  // How the report view holds a report file: copied (the default), or mapped, for a run that
  // ends before the file is likely to change.
  enum class ReportFiles { kCopied, kMapped };
  HeadlessViews() = default;
  explicit HeadlessViews(ReportFiles report_files)
      : maps_report_files_(report_files == ReportFiles::kMapped) {}

  LineList& TableView() override { return table_; }
  LineList& ReportView() override { return report_; }
  LineList& RaceList() override { return races_; }
  bool MapsReportFiles() const override { return maps_report_files_; }
  void ShowTableView(bool shown) override { table_shown_ = shown; }
  bool TableViewShown() const override { return table_shown_; }
  void SortRaceList() override;

  void SetMergeFolder(const std::string& folder) override { merge_.SetFolder(folder); }
  std::string MergeFolder() const override { return merge_.Folder(); }
  void SetMergeMask(const std::string& mask) override { merge_.SetMask(mask); }
  std::string MergeMask() const override { return merge_.Mask(); }
  void RereadMergeList() override { merge_.Reread(); }
  int MergeCount() const override { return merge_.Count(); }
  void SelectMergeEntry(int index) override { merge_.Select(index); }
  std::string SelectedMergePath() const override { return merge_.SelectedPath(); }
  // The names the list holds, in order (for tests).
  const std::vector<std::string>& MergeNames() const { return merge_.Names(); }
  int SelectedMergeEntry() const { return merge_.Selected(); }

  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, const std::string& text) override;
  std::int32_t Turn() const override { return turn_; }
  void SetTurn(std::int32_t turn) override { turn_ = turn; }

  bool SwitchOn(Switch which) const override;
  void SetSwitch(Switch which, bool on) override;
  void EnableMergeSwitch(bool enabled) override { merge_switch_enabled_ = enabled; }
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

  void SelectFilter(int index) override { filter_ = index; }
  int SelectedFilter() const override { return filter_; }
  void SetDialogFolder(const std::string& folder) override { dialog_folder_ = folder; }
  std::string DialogFolder() const { return dialog_folder_; }
  // The answer of the next ShowOpenDialog(): a path, or nullopt for a cancelled dialog.
  void SetDialogAnswer(std::optional<std::string> path) { dialog_answer_ = std::move(path); }
  bool ShowOpenDialog() override;
  std::string ChosenFile() const override { return chosen_file_; }

  void ShowTablePage() override { table_page_shown_ = true; }
  void ShowMessage(const std::string& text) override { messages_.push_back(text); }
  const std::vector<std::string>& Messages() const { return messages_; }
  void Yield() override { ++yields_; }
  long long YieldCount() const { return yields_; }

 private:
  struct GaugeState {
    int value = 0;
    bool shown = false;
    std::vector<int> history;
  };
  static int Index(Gauge which) { return which == Gauge::kLineScan ? 0 : 1; }

  bool maps_report_files_ = false;
  LineList table_, report_, races_;
  bool table_shown_ = true;
  MergeFolderList merge_;
  std::string game_, races_text_, planets_, size_;
  std::int32_t turn_ = -1;
  bool merge_on_ = false, bombing_on_ = true, merge_switch_enabled_ = true;
  bool merge_list_shown_ = false;
  GaugeState gauges_[2];
  bool busy_ = false, process_enabled_ = true, compare_enabled_ = true;
  int filter_ = 1;
  std::string dialog_folder_;
  std::optional<std::string> dialog_answer_;
  std::string chosen_file_;
  bool table_page_shown_ = false;
  std::vector<std::string> messages_;
  long long yields_ = 0;
};
