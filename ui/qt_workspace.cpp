// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_workspace.h"

#include "lib/cp1251.h"
#include "lib/files.h"
#include "ui/line_list_model.h"
#include "ui/view_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <time.h>

#include <cstdint>
#include <utility>

namespace tumult {

namespace {

constexpr std::int64_t kYieldIntervalMs = 15;

// A scan asks the time at every line, so the kernel's coarse clock is read (a few nanoseconds,
// ticking every few milliseconds) rather than the precise one, which costs some 25 ns on a
// virtual machine: a sixth of the time a line's scan takes.
std::int64_t CoarseMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

QString FromCp1251(std::string_view text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

}  // namespace

QtWorkspace::QtWorkspace(const ViewWidgets& widgets,
                         std::function<void(bool shown)> show_merge_list)
    : w_(widgets),
      show_merge_list_(std::move(show_merge_list)),
      report_model_(new LineListModel(ReportView())),
      races_model_(new LineListModel(RaceList())),
      table_shown_revision_(TableView().Revision()) {
  report_model_->SetFont(w_.report->font());
  races_model_->SetFont(w_.races->font());
  w_.report->setModel(report_model_);
  w_.races->setModel(races_model_);
}

QtWorkspace::~QtWorkspace() {
  // The views must let go of the models before the lists they show are gone.
  w_.report->setModel(nullptr);
  w_.races->setModel(nullptr);
  delete report_model_;
  delete races_model_;
}

void QtWorkspace::TableViewShownChanged(bool shown) { w_.table->setVisible(shown); }

void QtWorkspace::MergeListRead(const std::vector<std::string>& names) {
  w_.merge_list->clear();
  for (const std::string& name : names)
    w_.merge_list->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
  // Which folder the list shows: the merge folder, or a comparison's table folder.
  const QString folder = QFile::decodeName(QByteArray::fromStdString(MergeFolder()));
  const QString mask = QString::fromStdString(MergeMask());
  w_.merge_list->setToolTip(folder + QStringLiteral("  (") + mask + QLatin1Char(')'));
  w_.merge->setToolTip(folder);
}

void QtWorkspace::MarkPassedOver(const std::vector<PassedOver>& files) {
  // Greyed, yet readable on the list's own base under any theme; in italics, so that the grey is
  // not the only sign.
  const QPalette palette = w_.merge_list->palette();
  const QColor base = palette.color(QPalette::Base);
  const QColor greyed = ReadableOn(Mix(palette.color(QPalette::Text), base, 0.5), {base});
  for (const PassedOver& file : files) {
    if (FolderOf(file.path) != MergeFolder()) continue;  // the list shows another folder now
    const QString name = QFile::decodeName(QByteArray::fromStdString(FileNameOf(file.path)));
    for (QListWidgetItem* item : w_.merge_list->findItems(name, Qt::MatchExactly)) {
      item->setForeground(greyed);
      QFont font = item->font();
      font.setItalic(true);
      item->setFont(font);
      item->setToolTip(QString::fromStdString(file.reason));
    }
  }
}

void QtWorkspace::MergeEntrySelected(int index) {
  // Only shown: the run reads back the entry it selected, whatever the user clicks meanwhile.
  w_.merge_list->setCurrentRow(index);
}

QLineEdit* QtWorkspace::FieldEdit(Field field) const {
  switch (field) {
    case Field::kGame:
      return w_.game;
    case Field::kRaces:
      return w_.races_count;
    case Field::kPlanets:
      return w_.planets;
    case Field::kSize:
      return w_.size;
  }
  return w_.game;
}

void QtWorkspace::FieldChanged(Field field, const std::string& text) {
  // Workspace keeps the cp1251 bytes: a merge compares game names byte for byte, which a round trip
  // through Unicode would not preserve for every byte.
  FieldEdit(field)->setText(FromCp1251(text));
}

void QtWorkspace::TurnChanged(std::int32_t turn) { w_.turn->setValue(turn); }

void QtWorkspace::SwitchChanged(Switch which, bool on) {
  // Without its signal: the switch's handler runs from Workspace, so that a file error it throws
  // reaches the command that changed the switch.
  QCheckBox* box = which == Switch::kMerge ? w_.merge : w_.bombing;
  const QSignalBlocker blocker(box);
  box->setChecked(on);
}

void QtWorkspace::EnableMergeSwitch(bool enabled) { w_.merge->setEnabled(enabled); }

QProgressBar* QtWorkspace::GaugeBar(Gauge which) const {
  return which == Gauge::kLineScan ? w_.line_gauge : w_.file_gauge;
}

void QtWorkspace::SetGauge(Gauge which, int progress) {
  if (importing_ && which == Gauge::kFile) return;
  GaugeBar(which)->setValue(progress);
}

void QtWorkspace::ShowGauge(Gauge which, bool shown) {
  if (importing_ && which == Gauge::kFile) return;
  GaugeBar(which)->setVisible(shown);
}

void QtWorkspace::ShowImportProgress(int done, int total) {
  importing_ = true;
  w_.file_gauge->setValue(total > 0 ? 100 * done / total : 0);
  w_.file_gauge->setVisible(true);
}

void QtWorkspace::EndImportProgress() {
  importing_ = false;
  w_.file_gauge->setVisible(false);
}

void QtWorkspace::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtWorkspace::EnableButton(Button which, bool enabled) {
  (which == Button::kProcess ? w_.process : w_.compare)->setEnabled(enabled);
}

void QtWorkspace::SelectFilter(int index) {
  const QStringList filters = w_.dialog->nameFilters();
  if (index < 1 || index > filters.size()) return;
  filter_ = index;
  w_.dialog->selectNameFilter(filters[index - 1]);
}

void QtWorkspace::SetDialogFolder(const std::string& folder) {
  w_.dialog->setDirectory(QFile::decodeName(QByteArray::fromStdString(folder)));
}

bool QtWorkspace::ShowOpenDialog() {
  Refresh();
  chosen_file_.clear();
  if (dialog_hook_) {
    const std::optional<std::string> answer = dialog_hook_();
    if (!answer) return false;
    chosen_file_ = *answer;
    return true;
  }
  if (w_.dialog->exec() != QDialog::Accepted || w_.dialog->selectedFiles().isEmpty()) return false;
  chosen_file_ = QFile::encodeName(w_.dialog->selectedFiles().first()).toStdString();
  // The dialog names the chosen filter without its masks, as it shows it.
  const QStringList filters = w_.dialog->nameFilters();
  const QString chosen_filter = w_.dialog->selectedNameFilter();
  for (qsizetype i = 0; i < filters.size(); ++i)
    if (filters[i] == chosen_filter || filters[i].startsWith(chosen_filter + QStringLiteral(" (")))
      filter_ = static_cast<int>(i) + 1;
  return true;
}

void QtWorkspace::ShowTablePage() { w_.pages->setCurrentIndex(0); }

void QtWorkspace::ShowMessage(const std::string& text, const std::string& detail) {
  ShowMessageText(FromCp1251(text), false, QString::fromStdString(detail));
}

void QtWorkspace::ShowError(const std::string& text, const std::string& detail) {
  ShowMessageText(FromCp1251(text), true, QString::fromStdString(detail));
}

void QtWorkspace::ShowMessageText(const QString& text, bool is_error, const QString& detail) {
  Refresh();
  last_message_error_ = is_error;
  if (message_hook_) {
    message_hook_(text, detail);
    return;
  }
  QMessageBox box(is_error ? QMessageBox::Critical : QMessageBox::Information, QString(), text,
                  QMessageBox::Ok, w_.window);
  box.setInformativeText(detail);
  box.exec();
}

void QtWorkspace::Yield() {
  if (last_yield_ms_ >= 0 && CoarseMilliseconds() - last_yield_ms_ < kYieldIntervalMs) return;
  Refresh();
  QCoreApplication::processEvents();
  last_yield_ms_ = CoarseMilliseconds();
}

void QtWorkspace::Refresh() {
  const LineList& table = TableView();
  if (table.Revision() != table_shown_revision_ && w_.table->isVisible()) {
    std::string text;
    for (std::size_t i = 0; i < table.Count(); ++i) {
      if (i > 0) text += '\n';
      text += table.Get(i);
    }
    w_.table->setPlainText(FromCp1251(text));
    table_shown_revision_ = table.Revision();
  }
  if (w_.report->isVisible()) report_model_->Sync();
  if (w_.races->isVisible()) races_model_->Sync();
}

}  // namespace tumult
