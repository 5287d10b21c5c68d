// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "core/build_config.h"
#include "core/program_folder.h"
#include "core/run/runs.h"
#include "core/run/turn_difference.h"
#include "core/workspace/workspace_start.h"
#include "lib/app_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "ui/about.h"
#include "ui/desktop_notifier.h"
#include "ui/pages_context.h"
#include "ui/table_pages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tumult {

namespace {

// What the table view and the header fields show before a run, which empties them first.
struct ShownTable {
  explicit ShownTable(const Workspace& views) {
    table.Assign(views.TableView());
    for (const Workspace::Field field : kFields) fields.push_back(views.FieldText(field));
    turn = views.Turn();
  }
  // Puts them back, the table view shown.
  void Restore(Workspace& views) const {
    views.TableView().Assign(table);
    for (std::size_t i = 0; i < std::size(kFields); ++i) views.SetFieldText(kFields[i], fields[i]);
    views.SetTurn(turn);
    views.ShowTableView(true);
  }

  static constexpr Workspace::Field kFields[] = {Workspace::Field::kGame, Workspace::Field::kRaces,
                                                 Workspace::Field::kPlanets,
                                                 Workspace::Field::kSize};
  LineList table;
  std::vector<std::string> fields;
  std::int32_t turn = -1;
};

QString OutOfMemoryMessage() {
  return TForm1::tr(
      "Не хватило памяти: команда остановлена. Что она не успела сохранить, потеряно.");
}

}  // namespace

TForm1::TForm1(std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent), args_(std::move(args)) {
  BuildControls();
  views_ = std::make_unique<QtWorkspace>(
      ViewWidgets{this, Memo1, fReport, ListRaces, ListRep, EditGame, Edit1, Edit2, Edit3, SETurn,
                  CheckBox1, CheckBox2, Gauge1, Gauge2, SpeedButton1, SpeedButton3, OD1, TN1},
      [this](bool shown) { ShowMergeList(shown); });
  pages_ = new TablePages(TN1, Memo1);
  pages_->SetContextReader(ReadPagesContext);
  connect(pages_, &TablePages::ReadFailed, this, [this](const std::exception_ptr& failure) {
    Guarded([&failure] { std::rethrow_exception(failure); });
  });

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Guarded([this] { CheckBox1Click(); }); });
  connect(CheckBox2, &QCheckBox::toggled, this,
          [this](bool on) { views_->SetSwitch(Workspace::Switch::kBombing, on); });
  connect(TN1, &QTabWidget::currentChanged, this, [this] { views_->Refresh(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // While a command runs the merge switch must not change: the run walks the list it shows.
  CheckBox1->installEventFilter(this);
  BuildConveniences();
  BuildImport();
  notifier_ = std::make_unique<FreedesktopNotifier>();

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  app_folder_ = DefaultAppFolder();
  first_tick_ = true;
  // A failure is shown once the window is up; the window opens as far as it got.
  const auto show_later = [this](const QString& message, bool error) {
    QTimer::singleShot(0, this,
                       [this, message, error] { views_->ShowMessageText(message, error); });
  };
  try {
    PrepareViews(*views_, app_folder_, MergeListAtStart::kRead);
    RestoreChosenMergeFolder();
    const std::string notice = RestoreLastRun(*views_, app_folder_);
    if (!notice.empty()) show_later(QString::fromUtf8(Cp1251ToUtf8(notice)), false);
  } catch (const FileError& error) {
    show_later(QString::fromUtf8(error.what()), true);
  } catch (const std::bad_alloc&) {
    show_later(OutOfMemoryMessage(), true);
  }
  Guarded([this] { pages_->Show(app_folder_, views_->TableView()); });
  // Whatever failed above, the command line's batch run still goes on.
  Timer1->start();
}

bool TForm1::FormCloseQuery() const {
  // Nothing to save: the last run's state was saved with its table.
  return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  views_->Refresh();
  SizeFrameAsDesigned();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A window manager tells the frame once the window is mapped, and moves it then.
  SizeFrameAsDesigned();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CheckBox1 && command_running_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return true;
      default:
        break;
    }
  }
  if (watched == Memo1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event) == QKeySequence::Copy && !Memo1->textCursor().hasSelection()) {
    CopyTable();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::Timer1Timer() {
  Timer1->stop();
  // A command already running (a dialog open at start) holds the batch back to a later tick.
  if (first_tick_ && !command_running_) {
    first_tick_ = false;
    Timer1->setInterval(1000);
    if (!args_.empty()) {
      RunCommand([this] {
        ShowRunResult(KeepingShownTable(
                          [this] { return ProcessCommandLineReport(*views_, app_folder_, args_); }),
                      args_[0]);
      });
      // The buttons are off now: the focus goes to the table, not to the next field in line.
      Memo1->setFocus();
    }
  }
  Timer1->start();
}

void TForm1::CheckBox1Click() {
  views_->SetSwitch(Workspace::Switch::kMerge, CheckBox1->isChecked());
}

void TForm1::ShowMergeList(bool on) {
  ListRep->setVisible(on);
  Splitter1->setVisible(on);
  if (on) {
    const int total = TableSplitter->width();
    TableSplitter->setSizes({std::max(0, total - 168 - TableSplitter->handleWidth()), 168});
  }
}

void TForm1::SpeedButton1Click() {
  RunCommand([this] {
    const bool merging = views_->SwitchOn(Workspace::Switch::kMerge);
    const RunResult result =
        KeepingShownTable([this] { return ProcessChosenReports(*views_, app_folder_); });
    ShowRunResult(result, merging ? std::string() : views_->ChosenFile());
  });
}

void TForm1::SpeedButton2Click() {
  if (about_box_ == nullptr) return;
  about_box_->SetVersionCaption(QString::fromUtf8(u8"Версия  ") +
                                QString::fromUtf8(build_config::kVersionText));
  about_box_->exec();
}

void TForm1::SpeedButton3Click() {
  RunCommand([this] {
    // The process button's dialog keeps its own folder.
    const QString folder = OD1->directory().absolutePath();
    const struct Restore {
      QFileDialog* dialog;
      QString folder;
      ~Restore() {
        dialog->setDirectory(folder);
        dialog->selectFile(QString());
      }
    } restore{OD1, folder};
    PointDialogAtCurrentTable();
    ShowRunResult(CompareChosenTable(*views_, app_folder_));
  });
}

RunResult TForm1::KeepingShownTable(const std::function<RunResult()>& run) {
  const ShownTable before(*views_);
  try {
    RunResult result = run();
    if (!result.Written()) before.Restore(*views_);
    return result;
  } catch (...) {
    before.Restore(*views_);
    throw;
  }
}

void TForm1::ShowLogFailure(const RunResult& result) {
  if (!result.log_failed.empty()) {
    views_->ShowMessageText(QString::fromUtf8(result.log_failed), true);
  }
}

void TForm1::RunCommand(const std::function<void()>& command) {
  if (command_running_) return;
  command_running_ = true;
  // The story on its way is of the table that the command replaces.
  pages_->DropPending();
  // The table view hides during a scan, which would send the focus on down the line.
  const QPointer<QWidget> focused = focusWidget();
  Guarded(command);
  command_running_ = false;
  views_->Refresh();
  Guarded([this] { pages_->Show(app_folder_, views_->TableView()); });
  if (focused && focused->isVisible() && focused->isEnabled()) focused->setFocus();
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const FileError& error) {
    views_->ShowMessageText(QString::fromUtf8(error.what()), true);
  } catch (const std::bad_alloc&) {
    views_->ShowMessageText(OutOfMemoryMessage(), true);
  }
}

}  // namespace tumult
