// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "core/import/import.h"
#include "core/import/report_sources.h"
#include "core/import/source_files.h"
#include "core/table/table_reader.h"
#include "ui/import_notice.h"
#include "ui/notice_line.h"
#include "ui/panel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <string>
#include <utility>
#include <vector>

namespace tumult {

namespace {

// The local files and folders a drag carries, as file-system bytes; empty when it carries none.
std::vector<std::string> LocalPaths(const QMimeData* data) {
  std::vector<std::string> paths;
  // Null data and data without URLs both give an empty list, which the drag and drop handlers read
  // as nothing to import.
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return paths;
}

// True when path is one report file, which a single run takes as it is (mail is the import's).
bool OneReportFile(const std::string& path) {
  // A folder or a missing path stops here, so it is not read as a report and the drop goes to
  // ImportPaths instead.
  if (!QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isFile()) return false;
  const SourceReports read = ReadSource(SourceFile{path, false, {}});
  // The size test comes first because front() needs a report to be there.
  return read.reports.size() == 1 && !read.reports.front().in_mail;
}

}  // namespace

// Panel2, its layout and Notice must exist before this runs: the button goes into that layout
// beside Notice, and a signal of Notice is connected here.
void TForm1::BuildImport() {
  setAcceptDrops(true);
  DetailsButton = new QToolButton(Panel2);
  DetailsButton->setObjectName(QStringLiteral("DetailsButton"));
  DetailsButton->setText(QString::fromUtf8(u8"Подробнее"));
  DetailsButton->setAutoRaise(true);
  DetailsButton->hide();
  // The cast is unchecked, so the layout of Panel2 must be a QHBoxLayout.
  auto* bottom = static_cast<QHBoxLayout*>(Panel2->layout());
  bottom->insertWidget(bottom->indexOf(Notice) + 1, DetailsButton, 0, Qt::AlignVCenter);
  connect(DetailsButton, &QToolButton::clicked, this, [this] {
    if (passed_over_list_.isEmpty()) {
      views_->ShowMessageText(notice_whole_);
      return;
    }
    const QString title = QString::fromUtf8(u8"Пропущено при импорте:");
    // The whole notice goes ahead of the title only when the line had to cut it; otherwise it can
    // already be read there.
    views_->ShowMessageText(Notice->Cut() ? notice_whole_ + QStringLiteral("\n\n") + title : title,
                            false, passed_over_list_);
  });
  connect(Notice, &NoticeLine::CutChanged, this, [this] { UpdateDetailsButton(); });
  // Esc stops an import between its groups; at other times it is left to the controls.
  CancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  CancelShortcut->setEnabled(false);
  // The handler only sets a flag. It runs while Yield processes events, and the import learns of
  // it through control.cancelled.
  connect(CancelShortcut, &QShortcut::activated, this, [this] { import_cancel_ = true; });
}

void TForm1::AddImportEntries(QMenu* menu) {
  // A file dialog picks files or a folder, never both: an entry for each.
  QAction* files = menu->addAction(QString::fromUtf8(u8"Импорт..."));
  files->setObjectName(QStringLiteral("ImportFiles"));
  connect(files, &QAction::triggered, this, [this] { ChooseAndImport(false); });
  QAction* folder = menu->addAction(QString::fromUtf8(u8"Импорт папки..."));
  folder->setObjectName(QStringLiteral("ImportFolder"));
  connect(folder, &QAction::triggered, this, [this] { ChooseAndImport(true); });
  menu->addSeparator();
}

void TForm1::ChooseAndImport(bool folder) {
  // Yield lets events through while a command runs, so this entry can be triggered in the middle
  // of one; a second command is not started then.
  if (command_running_) return;
  const QString start = OD1->directory().absolutePath();
  std::vector<std::string> paths;
  if (folder) {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QString::fromUtf8(u8"Импорт папки"), start);
    // A cancelled folder dialog gives an empty string and a cancelled file dialog an empty list;
    // both leave paths empty, so no import starts.
    if (!chosen.isEmpty()) paths.push_back(QFile::encodeName(chosen).toStdString());
  } else {
    const QStringList chosen =
        QFileDialog::getOpenFileNames(this, QString::fromUtf8(u8"Импорт отчетов и почты"), start);
    for (const QString& path : chosen) paths.push_back(QFile::encodeName(path).toStdString());
  }
  if (!paths.empty()) ImportPaths(paths);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!command_running_ && !LocalPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  // The deferred lambda below copies this vector, because dropEvent has returned by the time it
  // runs.
  const std::vector<std::string> paths = LocalPaths(event->mimeData());
  // The test from dragEnterEvent is repeated, since a command may have started while the drag was
  // over the window.
  if (command_running_ || paths.empty()) return;
  event->acceptProposedAction();
  // After the drop is over, so that the program it came from is not held for the import.
  QTimer::singleShot(0, this, [this, paths] {
    // The count is tested first, so a drop of several paths opens no file here.
    if (paths.size() == 1 && OneReportFile(paths.front()))
      ProcessRecentReport(paths.front());
    else
      ImportPaths(paths);
  });
}

void TForm1::ImportPaths(const std::vector<std::string>& paths) {
  // paths is captured by reference, so the lambda has to run before ImportPaths returns.
  RunCommand([this, &paths] {
    views_->ShowTablePage();
    // Cleared for each run, or an Esc from an earlier import would stop this one.
    import_cancel_ = false;
    bool cancelled = false;
    ImportControl control;
    control.progress = [this](int done, int total) { views_->ShowImportProgress(done, total); };
    // Yield comes before the flag is read, so that a waiting Esc can be handled first. The local
    // copy keeps the last answer given to the import: an Esc pressed after the last check does not
    // make a finished import report itself as cancelled.
    control.cancelled = [this, &cancelled] {
      views_->Yield();
      cancelled = import_cancel_;
      return cancelled;
    };
    // The destructor undoes the shortcut and the gauge on every way out, an exception included. It
    // is set up before the shortcut is enabled, so Esc cannot stay taken from the controls.
    const struct Rest {
      TForm1* form;
      ~Rest() {
        form->CancelShortcut->setEnabled(false);
        form->views_->EndImportProgress();
      }
    } rest{this};
    CancelShortcut->setEnabled(true);
    // Shows the gauge at 100 * 0 / 1 = 0 percent before the first group, and from here on the view
    // ignores file gauge changes from elsewhere.
    views_->ShowImportProgress(0, 1);
    const ImportSummary summary = ImportReports(*views_, app_folder_, paths, control);
    ShowNewestTable(summary);
    ShowImportResult(summary, cancelled);
  });
}

void TForm1::ShowNewestTable(const ImportSummary& summary) {
  // A written group leaves its table in the view, as a merge run does; an unchanged one is read.
  if (summary.games.empty() || summary.games.back().turns.back().written) return;
  views_->TableView().LoadFromFile(summary.games.back().turns.back().table);
  TableHeader header;
  // When the header cannot be read, the loaded table stays in the view and the fields keep their
  // former values.
  if (!ReadTableHeader(views_->TableView(), header, [this] { views_->Yield(); })) return;
  views_->SetFieldText(Workspace::Field::kGame, header.game);
  views_->SetTurn(header.turn);
  views_->SetFieldText(Workspace::Field::kRaces, std::to_string(header.races));
  views_->SetFieldText(Workspace::Field::kPlanets, std::to_string(header.planets));
  views_->SetFieldText(Workspace::Field::kSize, std::to_string(header.size));
}

void TForm1::ShowImportResult(const ImportSummary& summary, bool cancelled) {
  ShowNotice(ImportNoticeLines(summary, cancelled));
  passed_over_list_ = PassedOverList(summary);
  if (!passed_over_list_.isEmpty()) {
    Notice->setToolTip(Notice->toolTip() + QLatin1Char('\n') + passed_over_list_);
    // Called after passed_over_list_ is filled, because the button's click handler shows that
    // list.
    UpdateDetailsButton();
  }
  if (!summary.errors.empty()) {
    QStringList errors;
    // All errors go into one message, one to a line, so that several failures need a single
    // confirmation.
    for (const std::string& error : summary.errors) errors << QString::fromUtf8(error);
    views_->ShowMessageText(errors.join(QLatin1Char('\n')), true);
  }
}

}  // namespace tumult
