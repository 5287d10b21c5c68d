// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/run/run_result.h"
#include "core/workspace/workspace.h"
#include "lib/line_list.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFileDialog;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace tumult {

class LineListModel;

// The main window's controls that show the working views and fields.
struct ViewWidgets {
  QWidget* window;
  QPlainTextEdit* table;     // Memo1
  QListView* report;         // fReport
  QListView* races;          // ListRaces
  QListWidget* merge_list;   // ListRep
  QLineEdit* game;           // EditGame
  QLineEdit* races_count;    // Edit1
  QLineEdit* planets;        // Edit2
  QLineEdit* size;           // Edit3
  QSpinBox* turn;            // SETurn
  QCheckBox* merge;          // CheckBox1
  QCheckBox* bombing;        // CheckBox2
  QProgressBar* line_gauge;  // Gauge1
  QProgressBar* file_gauge;  // Gauge2
  QToolButton* process;      // SpeedButton1
  QToolButton* compare;      // SpeedButton3
  QFileDialog* dialog;       // OD1
  QTabWidget* pages;         // TN1
};

// The display of the working views in the Qt window. The working data in Workspace is the truth; a
// widget shows its list converted to Unicode, refreshed when the list's revision moved and the
// widget is visible: at a Yield, when its page is shown, at the end of a command.
class QtWorkspace : public Workspace {
 public:
  // Asked in place of showing the open dialog: a chosen path, or nullopt for a cancel.
  using OpenDialogHook = std::function<std::optional<std::string>()>;
  // Receives a message, and the detail below it, in place of the modal box.
  using MessageHook = std::function<void(const QString& text, const QString& detail)>;

  // show_merge_list shows or hides the merge folder list as the merge switch changes.
  QtWorkspace(const ViewWidgets& widgets, std::function<void(bool shown)> show_merge_list);
  ~QtWorkspace() override;
  QtWorkspace(const QtWorkspace&) = delete;
  QtWorkspace& operator=(const QtWorkspace&) = delete;

  void EnableMergeSwitch(bool enabled) override;
  void SetGauge(Gauge which, int progress) override;
  void ShowGauge(Gauge which, bool shown) override;
  void SetBusy(bool busy) override;
  void EnableButton(Button which, bool enabled) override;

  void SelectFilter(int index) override;
  int SelectedFilter() const override { return filter_; }
  void SetDialogFolder(const std::string& folder) override;
  bool ShowOpenDialog() override;
  std::string ChosenFile() const override { return chosen_file_; }

  void ShowTablePage() override;
  void ShowMessage(const std::string& text, const std::string& detail) override;
  void ShowError(const std::string& text, const std::string& detail) override;
  // Handles pending events when about 15 ms passed since the last time, so a long loop neither
  // freezes the window nor pays an event-loop pass per line.
  void Yield() override;

  // Greys the merge list's entries that a merge passed over, each with its reason as tooltip.
  void MarkPassedOver(const std::vector<PassedOver>& files);
  // An import's groups done of total on the file gauge, shown from the first call until
  // EndImportProgress; meanwhile each merge's own progress is kept off that gauge.
  void ShowImportProgress(int done, int total);
  void EndImportProgress();
  // Shows every visible widget's list anew where it changed.
  void Refresh();
  // A message already in Unicode, shown like ShowMessage; an error gets the error icon.
  void ShowMessageText(const QString& text, bool is_error = false,
                       const QString& detail = QString());
  // Whether the last message shown was an error (shown with the error icon).
  bool LastMessageIsError() const { return last_message_error_; }
  // Test hooks; an empty function restores the real dialog or box.
  void SetOpenDialogHook(OpenDialogHook hook) { dialog_hook_ = std::move(hook); }
  void SetMessageHook(MessageHook hook) { message_hook_ = std::move(hook); }

 protected:
  void FieldChanged(Field field, const std::string& text) override;
  void TurnChanged(std::int32_t turn) override;
  void SwitchChanged(Switch which, bool on) override;
  void MergeListShown(bool shown) override { show_merge_list_(shown); }
  void MergeListRead(const std::vector<std::string>& names) override;
  void MergeEntrySelected(int index) override;
  void TableViewShownChanged(bool shown) override;

 private:
  QLineEdit* FieldEdit(Field field) const;
  QProgressBar* GaugeBar(Gauge which) const;

  ViewWidgets w_;
  std::function<void(bool)> show_merge_list_;
  LineListModel* report_model_;
  LineListModel* races_model_;
  std::uint64_t table_shown_revision_;
  bool busy_ = false;
  bool importing_ = false;
  bool last_message_error_ = false;
  int filter_ = 1;
  std::string chosen_file_;
  std::int64_t last_yield_ms_ = -1;  // when the window last handled its events; -1 before
  OpenDialogHook dialog_hook_;
  MessageHook message_hook_;
};

}  // namespace tumult
