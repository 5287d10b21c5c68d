// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "core/program_folder.h"
#include "core/run/outcome_text.h"
#include "core/table/game_folder_search.h"
#include "ui/notice_line.h"
#include "ui/panel.h"
#include "ui/recent_reports.h"
#include "ui/table_hover.h"
#include "ui/table_marks.h"
#include "ui/table_pages.h"
#include "ui/table_zoom.h"
#include "ui/user_settings.h"
#include "ui/view_colours.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QSizePolicy>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tumult {

namespace {

// Adds shortcuts, helper buttons, a notice line, a table legend and a recent-reports menu to the
// controls that BuildControls made, and carries out what they start. BuildConveniences needs those
// controls and their layouts in place, and calls BuildMergeFolderActions and BuildTableLegend
// itself. A run's result goes through ShowRunResult to ShowNotice, which fills the notice line and
// settles whether the details button shows. Folders and report paths travel as file-system bytes
// and become QString for Qt's calls.
constexpr QSize kDesignedFrame(522, 416);
// The tool buttons are flat until hovered; the focus gets a frame of its own to be seen.
const char kFocusFrame[] = "QToolButton:focus { border: 1px solid palette(highlight); }";

// The counterpart of QFile::encodeName, which turns the paths chosen in Qt's dialogs and menus
// into bytes.
QString FromBytes(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QToolButton* HelperButton(QWidget* parent, const char* name, const QIcon& icon,
                          const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  button->setFixedSize(23, 22);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  return button;
}

// The turns a comparison found not saved: "Сравнение с ходом 8: ходы 9-10 не сохранены".
QString MissedTurnsNotice(const TurnSpan& missed) {
  // The table compared with is that of the turn just before the gap. Widening to 64 bits first
  // keeps the subtraction from overflowing at the lowest turn number.
  const qint64 compared = qint64{missed.first} - 1;
  // A gap of one turn, say 5 to 5, names turn 5 alone and not a range "5-5"; the turn compared
  // with is then 4.
  if (missed.first == missed.last)
    return TForm1::tr("Сравнение с ходом %1: ход %2 не сохранён")
        .arg(QString::number(compared), QString::number(missed.first));
  return TForm1::tr("Сравнение с ходом %1: ходы %2-%3 не сохранены")
      .arg(QString::number(compared), QString::number(missed.first), QString::number(missed.last));
}

}  // namespace

void TForm1::BuildConveniences() {
  // Each button says what it does to a screen reader; the designed hints carry the shortcuts.
  const struct {
    QToolButton* button;
    QString name;  // also the designed hint, where there is one
    bool hint;
    const char* keys;
  } commands[] = {
      {SpeedButton1, QString::fromUtf8(u8"Обработать"), true, "Ctrl+O"},
      {SpeedButton3, QString::fromUtf8(u8"Изменения относительно прошлого хода"), true, "Ctrl+D"},
      {SpeedButton2, tr("О программе"), false, "F1"},
  };
  for (const auto& command : commands) {
    const QKeySequence keys(QString::fromLatin1(command.keys));
    command.button->setAccessibleName(command.name);
    command.button->setAccessibleDescription(keys.toString(QKeySequence::NativeText));
    if (command.hint)
      command.button->setToolTip(command.name + QStringLiteral("  (") +
                                 keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    // The lambda copies this pointer because the commands array is gone when the key is pressed.
    // Going through click() makes the key do whatever the button's clicked signal is connected to.
    QToolButton* button = command.button;
    connect(new QShortcut(keys, this), &QShortcut::activated, button, [button] {
      if (button->isEnabled()) button->click();
    });
  }

  // Ctrl+1 ... Ctrl+9: the pages in their order, also pages added later.
  for (int page = 0; page < 9; ++page) {
    // Page 0 gets Ctrl+1 and page 8 Ctrl+9. The page count is checked again at each key press, so
    // a key without a page does nothing until that page exists.
    const QKeySequence keys(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + page));
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, page] {
      if (page < TN1->count()) TN1->setCurrentIndex(page);
    });
    if (page < TN1->count()) TN1->setTabToolTip(page, keys.toString(QKeySequence::NativeText));
  }

  // The bottom bar: copy the table and open the game's folder, then the notice line. With the
  // gauges of a run beside them they still fit in the designed width.
  CopyButton =
      HelperButton(Panel2, "CopyButton",
                   QIcon::fromTheme(QStringLiteral("edit-copy"),
                                    style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
                   tr("Копировать таблицу  (Ctrl+C)"));
  // Replaces the name HelperButton took from the hint, so that a screen reader does not read the
  // shortcut as part of it.
  CopyButton->setAccessibleName(tr("Копировать таблицу"));
  FolderButton = HelperButton(Panel2, "FolderButton",
                              QIcon::fromTheme(QStringLiteral("folder-open"),
                                               style()->standardIcon(QStyle::SP_DirOpenIcon)),
                              tr("Открыть папку игры"));
  Notice = new NoticeLine(Panel2);
  Notice->setObjectName(QStringLiteral("Notice"));
  // The design's maroon, made readable on the bar's own colour under any theme.
  QPalette notice_palette = Notice->palette();
  notice_palette.setColor(
      QPalette::WindowText,
      ReadableOn(IsDarkPalette(notice_palette) ? QColor(255, 140, 140) : QColor(128, 0, 0),
                 {notice_palette.color(QPalette::Window)}));
  Notice->setPalette(notice_palette);
  // A long notice neither widens the window nor runs off its edge: it ends in an ellipsis, and
  // the details button and its tooltip hold the whole of it.
  Notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The cast relies on BarRow having given the panel a QHBoxLayout.
  auto* bottom = static_cast<QHBoxLayout*>(Panel2->layout());
  // Spacers count as layout items too: the row starts as spacer, SpeedButton2, spacer, CheckBox2,
  // so CheckBox2 is at 3 and the new items go in from 4 on, ahead of the stretch and the gauges.
  int at = bottom->indexOf(CheckBox2) + 1;
  bottom->insertSpacing(at++, 4);
  bottom->insertWidget(at++, CopyButton, 0, Qt::AlignVCenter);
  bottom->insertWidget(at++, FolderButton, 0, Qt::AlignVCenter);
  Notice->setIndent(4);
  // The stretch factor of 1 gives the notice the bar's free width, while the gauges stay at the
  // right edge.
  bottom->insertWidget(at++, Notice, 1, Qt::AlignVCenter);
  connect(CopyButton, &QToolButton::clicked, this, [this] { CopyTable(); });
  connect(FolderButton, &QToolButton::clicked, this,
          [this] { Guarded([this] { OpenGameFolder(); }); });
  for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, CopyButton, FolderButton})
    button->setStyleSheet(QString::fromLatin1(kFocusFrame));

  // The last reports processed, and the imports, on the process button's arrow: an arrow shows
  // that there is a menu, where a button held down hides it.
  RecentMenu = new QMenu(SpeedButton1);
  RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  SpeedButton1->setMenu(RecentMenu);
  SpeedButton1->setPopupMode(QToolButton::MenuButtonPopup);
  // The arrow's width is added to the designed 23 pixels so the icon keeps its room. The row's
  // spacers are fixed, so the controls to the right move along by the same amount.
  SpeedButton1->setFixedWidth(SpeedButton1->width() +
                              SpeedButton1->style()->pixelMetric(QStyle::PM_MenuButtonIndicator));
  // Filled at each opening, so reports processed since the last one are listed.
  connect(RecentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });

  BuildMergeFolderActions();
  // Has to come after Notice is in the bar, since the column's race label is placed by Notice's
  // index.
  BuildTableLegend();

  zoom_ = new TableZoom(Memo1);
  // Ctrl+C in the table without a selection copies the whole table.
  Memo1->installEventFilter(this);
}

// Builds the legend row under the table and the race label in the bottom bar. Both are driven by
// signals of objects that pages_ hands out, so pages_ must be set up before this runs.
void TForm1::BuildTableLegend() {
  // Under the table view: what the marks' styles say, and the view's filter.
  auto* legend_row = new QWidget(Panel5);
  legend_row->setObjectName(QStringLiteral("TableLegendRow"));
  auto* row = new QHBoxLayout(legend_row);
  row->setContentsMargins(4, 1, 4, 1);
  TableLegend = new QLabel(legend_row);
  TableLegend->setObjectName(QStringLiteral("TableLegend"));
  TableLegend->setTextFormat(Qt::RichText);
  TableLegend->setText(pages_->Marks()->LegendText());
  // With its width ignored, a long legend cannot force the window wider.
  TableLegend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  TableLegend->setToolTip(QCoreApplication::translate(
      "tumult::TForm1",
      "Против прошлого сохранённого хода: красная W — новая война, W — война идёт, жирная W — "
      "огонь в обе стороны, зачёркнутый «-» — война окончилась"));
  AtWarOnly =
      new QCheckBox(QCoreApplication::translate("tumult::TForm1", "только воюющие"), legend_row);
  AtWarOnly->setObjectName(QStringLiteral("AtWarOnly"));
  AtWarOnly->setToolTip(QCoreApplication::translate(
      "tumult::TForm1", "Скрыть строки рас, которые не стреляют и по которым не стреляют"));
  row->addWidget(TableLegend, 1);
  row->addWidget(AtWarOnly);
  static_cast<QVBoxLayout*>(Panel5->layout())->addWidget(legend_row);
  // The row stays hidden until TableMarks reports through Switched that the marks are on.
  legend_row->hide();
  TableMarks* marks = pages_->Marks();
  connect(AtWarOnly, &QCheckBox::toggled, marks, &TableMarks::SetAtWarOnly);
  connect(marks, &TableMarks::Switched, legend_row, [this, legend_row](bool on) {
    TableLegend->setText(pages_->Marks()->LegendText());
    legend_row->setVisible(on);
  });

  // The bottom line names the race of the column under the pointer.
  ColumnRace = new QLabel(Panel2);
  ColumnRace->setObjectName(QStringLiteral("ColumnRace"));
  // Plain text shows a caption as it stands, where a label left to detect rich text could take
  // part of it for markup.
  ColumnRace->setTextFormat(Qt::PlainText);
  ColumnRace->setIndent(4);
  ColumnRace->hide();
  auto* bottom = static_cast<QHBoxLayout*>(Panel2->layout());
  bottom->insertWidget(bottom->indexOf(Notice), ColumnRace, 0, Qt::AlignVCenter);
  connect(pages_->Hover(), &TableHover::ColumnChanged, ColumnRace, [this](const QString& caption) {
    ColumnRace->setText(caption);
    // An empty caption hides the label, which gives its width back to the notice.
    ColumnRace->setVisible(!caption.isEmpty());
  });
}

// Puts two actions in the merge list's context menu: choose a folder, or go back to the default.
// Both do nothing while a command is running.
void TForm1::BuildMergeFolderActions() {
  ListRep->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* choose = new QAction(tr("Папка..."), ListRep);
  choose->setObjectName(QStringLiteral("ChooseMergeFolder"));
  auto* back = new QAction(tr("Папка по умолчанию"), ListRep);
  back->setObjectName(QStringLiteral("DefaultMergeFolder"));
  ListRep->addActions({choose, back});
  connect(choose, &QAction::triggered, this, [this] {
    if (command_running_) return;
    std::optional<std::string> folder;
    // A hook, when set, answers in place of the dialog. A cancelled dialog leaves folder unset,
    // and the merge folder then stays as it was.
    if (folder_dialog_hook_) {
      folder = folder_dialog_hook_();
    } else {
      const QString chosen = QFileDialog::getExistingDirectory(
          this, tr("Папка отчетов для объединения"), FromBytes(views_->MergeFolder()));
      if (!chosen.isEmpty()) folder = QFile::encodeName(chosen).toStdString();
    }
    // The folder is passed on with a trailing "/": "/data/rep" becomes "/data/rep/", while "/" is
    // left alone.
    if (folder && !folder->empty())
      Guarded([this, &folder] { UseMergeFolder(folder->back() == '/' ? *folder : *folder + "/"); });
  });
  connect(back, &QAction::triggered, this, [this] {
    if (!command_running_) Guarded([this] { UseMergeFolder(std::string()); });
  });
}

// Applies the remembered merge folder. One that is not a directory at the moment is passed over
// but stays remembered, so it is used again when it is back.
void TForm1::RestoreChosenMergeFolder() {
  const QString chosen = ChosenMergeFolder();
  if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) return;
  views_->SetMergeFolder(QFile::encodeName(chosen).toStdString() + "/");
  views_->RereadMergeList();
}

// An empty folder stands for the default one. It is also remembered as an empty string, which
// makes RestoreChosenMergeFolder return without changing anything.
void TForm1::UseMergeFolder(const std::string& folder) {
  views_->SetMergeFolder(folder.empty() ? MergeFolderPath(app_folder_) : folder);
  views_->RereadMergeList();
  // Remembered without its trailing "/", as the folder dialog gives it.
  SetChosenMergeFolder(folder.empty() ? QString() : QDir(FromBytes(folder)).absolutePath());
}

// Fits the window, borders and title included, to the designed size. This can be done just once,
// and only when the window is visible and its frame known; until then a call changes nothing and a
// later one tries again.
void TForm1::SizeFrameAsDesigned() {
  if (frame_sized_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame.width() <= 0 && frame.height() <= 0) return;  // not reported (yet)
  frame_sized_ = true;
  // resize() sets the inner area, so the frame is taken off: borders adding 2 by 30 pixels leave
  // 520 by 386 inside. move() places the outer corner, so the centring below uses half the full
  // designed size.
  resize(kDesignedFrame - frame);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() -
         QPoint(kDesignedFrame.width() / 2, kDesignedFrame.height() / 2));
}

// Gathers what a finished run has to tell into one notice. The report path may be empty, and then
// nothing is added to the recent reports.
void TForm1::ShowRunResult(const RunResult& result, const std::string& report) {
  ShowLogFailure(result);
  if (result.Written() && !report.empty())
    RecentReports::Add(QFileInfo(FromBytes(report)).absoluteFilePath());
  QStringList lines;
  // A missing previous table adds no line here, even though the outcome may have a text.
  if (const std::string text = NoDocumentText(result);
      !text.empty() && result.outcome != RunOutcome::kNoPreviousTable)
    lines << QString::fromStdString(text);
  if (result.missed_turns) lines << MissedTurnsNotice(*result.missed_turns);
  // A merge that wrote nothing has said why already.
  if (result.Written())
    for (const PassedOver& file : result.passed_over)
      lines << QString::fromStdString(PassedOverText(file));
  // NewFireAlert can also send a desktop notification, so it is called once per result.
  ShowNotice(lines, NewFireAlert(result));
  views_->MarkPassedOver(result.passed_over);
}

// The alert goes first and its length is passed along, so SetNotice knows how many leading
// characters belong to it; 0 means no alert. The line joins the parts with "; ", the tooltip puts
// each on its own line.
void TForm1::ShowNotice(const QStringList& lines, const QString& alert) {
  // Cleared before UpdateDetailsButton looks at it; otherwise an earlier import's list would keep
  // the button visible with the wrong tooltip.
  passed_over_list_.clear();
  const QStringList all = alert.isEmpty() ? lines : QStringList{alert} + lines;
  notice_whole_ = all.join(QLatin1Char('\n'));
  Notice->SetNotice(all.join(QStringLiteral("; ")), alert.size());
  Notice->setToolTip(notice_whole_);
  UpdateDetailsButton();
}

// Must run after the notice text is set, since the button shows when that text is cut short or an
// import list is waiting.
void TForm1::UpdateDetailsButton() {
  const bool passed_over = !passed_over_list_.isEmpty();
  DetailsButton->setToolTip(passed_over ? tr("Что импорт пропустил и почему")
                                        : tr("Весь текст сообщения"));
  DetailsButton->setVisible(Notice->Cut() || passed_over);
}

void TForm1::CopyTable() { QApplication::clipboard()->setText(Memo1->toPlainText()); }

// Returns an empty string when no game is shown. Callers also check that the result is an existing
// directory before using it.
std::string TForm1::CurrentGameFolder() const {
  const std::string game = views_->FieldText(Workspace::Field::kGame);
  return game.empty() ? std::string() : FindGameFolder(app_folder_, game);
}

void TForm1::OpenGameFolder() {
  std::string folder = CurrentGameFolder();
  // Without a usable game folder the program's own folder is opened instead.
  if (folder.empty() || !QFileInfo(FromBytes(folder)).isDir()) folder = app_folder_;
  QDesktopServices::openUrl(QUrl::fromLocalFile(FromBytes(folder)));
}

// Starts the open dialog in the shown game's folder, with the turn's table selected if that file
// exists. Without such a folder the dialog stays where it was.
void TForm1::PointDialogAtCurrentTable() {
  const std::string folder = CurrentGameFolder();
  if (folder.empty() || !QFileInfo(FromBytes(folder)).isDir()) return;
  OD1->setDirectory(FromBytes(folder));
  const std::string name =
      TableFileName(views_->FieldText(Workspace::Field::kGame), views_->Turn());
  if (QFileInfo(FromBytes(folder + name)).isFile()) OD1->selectFile(FromBytes(name));
}

// Rebuilds the menu from nothing: clear() deletes the actions the menu owns, and their connections
// with them. The import entries come before the reports.
void TForm1::FillRecentMenu() {
  RecentMenu->clear();
  AddImportEntries(RecentMenu);
  const QStringList paths = RecentReports::Paths();
  if (paths.isEmpty()) RecentMenu->addAction(tr("Нет обработанных отчетов"))->setEnabled(false);
  for (const QString& path : paths) {
    // Captured by value below, because the action is triggered after this loop has ended.
    const std::string bytes = QFile::encodeName(path).toStdString();
    QAction* action = RecentMenu->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, bytes] { ProcessRecentReport(bytes); });
  }
}

// Runs a listed report as a command: the table page is shown first, then the report is processed,
// and only then is the result shown, as the notice reads game, turn and owner from the updated
// views. The lambda holds path by reference, so it has to finish before this method returns.
void TForm1::ProcessRecentReport(const std::string& path) {
  RunCommand([this, &path] {
    views_->ShowTablePage();
    ShowRunResult(
        KeepingShownTable([this, &path] { return ProcessReport(*views_, app_folder_, path); }),
        path);
  });
}

}  // namespace tumult
