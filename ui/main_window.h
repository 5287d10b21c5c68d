// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/import/import_summary.h"
#include "core/run/runs.h"
#include "ui/qt_workspace.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QShortcut;
class QSplitter;
class QSplitterHandle;
class QTabWidget;
class QTimer;
class QToolButton;

namespace tumult {

class DesktopNotifier;
class NoticeLine;
class TAboutBox;
class TPanel;
class TableZoom;
class TablePages;

// The main window: the views that hold all working data, the header fields of the current game,
// the process, comparison and About buttons. Creating it restores the last table and figures
// and arms the start-up timer, whose first tick runs the command-line batch.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // args: the command-line arguments after the program name, as file-system bytes.
  explicit TForm1(std::vector<std::string> args, QWidget* parent = nullptr);
  ~TForm1() override;

  // What tells the desktop of new fire on the player's race; the desktop's notification
  // service unless a test puts another in its place.
  void SetDesktopNotifier(std::unique_ptr<DesktopNotifier> notifier);
  // The box that the About button shows; it is created after the window.
  void SetAboutBox(TAboutBox* about_box) { about_box_ = about_box; }
  QtWorkspace& WorkingViews() { return *views_; }
  // The pages "Граф", "История" and "Новости" and the table view's tooltips.
  TablePages& Pages() { return *pages_; }
  const std::string& AppFolder() const { return app_folder_; }
  // True while the process, comparison or batch command runs (its yields run other handlers).
  bool CommandRunning() const { return command_running_; }
  // Answers the folder dialog of the merge list's "Папка..." action in place of showing it: a
  // folder, or nullopt for a cancel; an empty function restores the real dialog.
  void SetFolderDialogHook(std::function<std::optional<std::string>()> hook) {
    folder_dialog_hook_ = std::move(hook);
  }
  // True once the first tick of the start-up timer has run, with its batch if any.
  bool StartupDone() const { return !first_tick_ && !command_running_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Files, folders and mail dropped on the window are imported; one report file is run.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Makes the controls as designed (main_window_controls.cpp).
  void BuildControls();
  void FormCreate();
  bool FormCloseQuery() const;
  void Timer1Timer();
  // The user's change of the merge switch, run through the views' merge switch rule.
  void CheckBox1Click();
  // The window's half of that rule: the merge folder list shown at the table's right, or hidden.
  void ShowMergeList(bool on);
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  // Runs a process run; when it writes nothing (or fails) the table view and the header fields
  // show again what they showed before it, so the window never shows another turn than its
  // fields say.
  RunResult KeepingShownTable(const std::function<RunResult()>& run);
  // Runs a command unless one is running; a file error ends it with its message in a box.
  void RunCommand(const std::function<void()>& command);
  // A run whose battle log could not be written says so in a box; its table is saved.
  void ShowLogFailure(const RunResult& result);
  // Runs a handler; a file error ends it with its message in a box.
  void Guarded(const std::function<void()>& handler);

  // What the designed window lacks, to help the player (main_window_conveniences.cpp): the
  // shortcuts, the copy and game-folder buttons, the notice line, the last reports' menu, the
  // table's zoom, accessible names and visible focus.
  void BuildConveniences();
  // The legend line and the "только воюющие" switch under the table view, and the bottom
  // line's name of the column under the pointer.
  void BuildTableLegend();
  // Once the platform reports the window's frame: the frame, not the client, 522 x 416.
  void SizeFrameAsDesigned();
  // What a run left to tell without stopping a batch: the notice line and the merge list's
  // passed-over entries; a failed battle log in a box. report, when given, is the one report
  // the run processed: remembered among the last ones when its table was written.
  void ShowRunResult(const RunResult& result, const std::string& report = {});
  // The notice line: alert, when given, first and in red, then lines.
  void ShowNotice(const QStringList& lines, const QString& alert = {});
  // The details button shown while the notice is cut or an import passed sources over.
  void UpdateDetailsButton();
  // After a run that saved a turn's table (main_window_alerts.cpp): the races that newly fire
  // on the race of the report's owner, told to the desktop, and the notice line's words for
  // them; empty when there are none or the alerts are turned off.
  QString NewFireAlert(const RunResult& result);
  // The whole table view's text on the clipboard.
  void CopyTable();
  // The current game's folder in the desktop's file manager (or the program folder).
  void OpenGameFolder();
  // The folder of the current game (as FindGameFolder finds it) and its table's path, from the
  // header fields; empty when the game field is. Throws FileError as FindGameFolder does.
  std::string CurrentGameFolder() const;
  // Points the open dialog at the current game's folder with its table selected, when there.
  void PointDialogAtCurrentTable();
  void FillRecentMenu();
  // The merge list's actions: "Папка..." chooses another merge folder, remembered in window.ini,
  // and "Папка по умолчанию" goes back to the program folder's JoinRep/.
  void BuildMergeFolderActions();
  // At start: the merge folder chosen earlier, when it is still a folder. Throws FileError when
  // it cannot be listed.
  void RestoreChosenMergeFolder();
  // Lists folder (file-system bytes, with trailing "/") as the merge folder, or the default one
  // when empty, and remembers the choice. Throws FileError when it cannot be listed.
  void UseMergeFolder(const std::string& folder);
  void ProcessRecentReport(const std::string& path);

  // The import of a backlog from the window (main_window_import.cpp): the drop, the menu's
  // entries, the gauge, Esc, the bottom line and its details.
  void BuildImport();
  // The process button's menu entries that choose files, or a folder, to import.
  void AddImportEntries(QMenu* menu);
  void ChooseAndImport(bool folder);
  // Imports paths as a command: the file gauge shows the groups done, Esc stops it between
  // groups; then the newest table is shown and the bottom line tells what was imported.
  void ImportPaths(const std::vector<std::string>& paths);
  // The newest table of summary in the table view and its figures in the header fields.
  void ShowNewestTable(const ImportSummary& summary);
  // The bottom line and the details button after an import; unreadable sources in a box.
  void ShowImportResult(const ImportSummary& summary, bool cancelled);

  std::vector<std::string> args_;
  std::string app_folder_;
  bool first_tick_ = true;
  bool command_running_ = false;
  TAboutBox* about_box_ = nullptr;

  TPanel* Panel1;
  QToolButton* SpeedButton1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QSpinBox* SETurn;
  QLineEdit* EditGame;
  QToolButton* SpeedButton3;
  TPanel* Panel2;
  QToolButton* SpeedButton2;
  QCheckBox* CheckBox2;
  QProgressBar* Gauge2;
  QProgressBar* Gauge1;
  QTabWidget* TN1;
  TPanel* Panel4;
  QSplitter* TableSplitter;  // holds Panel5 and ListRep, with Splitter1 between them
  QSplitterHandle* Splitter1;
  QListWidget* ListRep;
  TPanel* Panel5;
  QPlainTextEdit* Memo1;
  TPanel* Panel3;
  QLabel* Label2;
  QLineEdit* Edit1;
  QLabel* Label3;
  QLineEdit* Edit2;
  QLabel* Label4;
  QLineEdit* Edit3;
  QListView* fReport;
  QListView* ListRaces;
  QFileDialog* OD1;
  QTimer* Timer1;
  QToolButton* CopyButton;
  QToolButton* FolderButton;
  NoticeLine* Notice;
  QLabel* TableLegend;   // the marks' styles under the table view
  QCheckBox* AtWarOnly;  // hides the rows of races without fire
  QLabel* ColumnRace;    // the column under the pointer, in the bottom line
  QMenu* RecentMenu;
  QToolButton* DetailsButton;  // the sources the last import passed over, in a box
  QShortcut* CancelShortcut;   // Esc during an import
  QString passed_over_list_;
  QString notice_whole_;  // the notice's lines, one a line
  bool import_cancel_ = false;
  TableZoom* zoom_;
  bool frame_sized_ = false;
  std::function<std::optional<std::string>()> folder_dialog_hook_;
  std::unique_ptr<QtWorkspace> views_;
  std::unique_ptr<DesktopNotifier> notifier_;
  TablePages* pages_;
};

// The open dialog's filter text ("Name|mask|Name|mask...") as Qt name filters, one per entry.
QStringList OpenDialogFilters(const QString& filter_text);

}  // namespace tumult
