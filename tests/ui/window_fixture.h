// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window under test: a program folder of its own, the open dialog answered and the
// messages recorded.

#include "core/scan/war_matrix.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "tests/support/report_fixture.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tumult {

inline const std::string kSamples = TUMULT_SAMPLES "/";
inline const std::string kNebula = kSamples + "nebula_t12.rep";

inline QString U(const char8_t* text) { return QString::fromUtf8(text); }

// A file's lines as the table view shows them: converted from cp1251, one per text line.
inline QString AsShown(const std::string& bytes) {
  LineList lines;
  lines.SetText(bytes);
  QStringList shown;
  for (std::size_t i = 0; i < lines.Count(); ++i)
    shown << QString::fromStdString(Cp1251ToUtf8(lines.Get(i)));
  return shown.join(QLatin1Char('\n'));
}

// A fresh program folder for one test, named to TForm1 through $TUMULT1_HOME, and a fresh
// configuration folder ($XDG_CONFIG_HOME) for the window's remembered choices.
class Home {
 public:
  Home() {
    qputenv("TUMULT1_HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
  }
  QString ConfigFolder() const { return config_.path(); }
  std::string operator/(const std::string& name) const {
    return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
  }
  std::string Folder() const { return *this / ""; }

 private:
  QTemporaryDir dir_, config_;
};

// The main window with the test's answers for the open dialog and a record of its messages.
class Window {
 public:
  explicit Window(std::vector<std::string> args = {})
      : form_(std::make_unique<TForm1>(std::move(args))) {
    form_->WorkingViews().SetMessageHook([this](const QString& text, const QString& detail) {
      messages_ << text;
      details_ << detail;
    });
    form_->WorkingViews().SetOpenDialogHook([this]() -> std::optional<std::string> {
      ++dialog_calls_;
      filters_seen_ << form_->WorkingViews().SelectedFilter();
      if (on_dialog_) on_dialog_();
      if (answers_.empty()) return std::nullopt;
      std::optional<std::string> answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
    form_->show();
  }

  TForm1& Form() { return *form_; }
  template <typename W>
  W* Get(const char* name) {
    W* widget = form_->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no control %s", name);
    return widget;
  }
  void Answer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
  void OnDialog(std::function<void()> action) { on_dialog_ = std::move(action); }
  QString Table() { return Get<QPlainTextEdit>("Memo1")->toPlainText(); }
  QString Row(const char* view, int row) {
    const QAbstractItemModel* model = Get<QListView>(view)->model();
    return model->index(row, 0).data().toString();
  }
  int Rows(const char* view) { return Get<QListView>(view)->model()->rowCount(); }

  const QStringList& Messages() const { return messages_; }
  const QStringList& Details() const { return details_; }
  int DialogCalls() const { return dialog_calls_; }
  const QList<int>& FiltersSeen() const { return filters_seen_; }

 private:
  std::unique_ptr<TForm1> form_;
  std::deque<std::optional<std::string>> answers_;
  std::function<void()> on_dialog_;
  QStringList messages_, details_;
  int dialog_calls_ = 0;
  QList<int> filters_seen_;
};

inline void CopySample(const std::string& from, const std::string& to) {
  WriteFileWhole(to, ReadFileBytes(from));
}

// Drags paths over the window and drops them there, as a file manager would, and lets the
// window run them.
inline void Drop(TForm1& form, const std::vector<std::string>& paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths)
    urls << QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
  QMimeData data;
  data.setUrls(urls);
  const QPoint at = form.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  QVERIFY2(enter.isAccepted(), "the window takes the drag");
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  QVERIFY2(drop.isAccepted(), "the window takes the drop");
  // The window runs what was dropped once the drop is over.
  QCoreApplication::processEvents();
  QVERIFY(!form.CommandRunning());
}

// A report of game Huge, turn 3, whose roster holds one race more than a table can.
inline std::string RosterPastTheLimit() {
  ReportShape report;
  report.game = "Huge";
  report.turn = 3;
  for (std::size_t i = 0; i <= kMaxRaces; ++i) report.races.push_back("R" + std::to_string(i));
  return ReportBytes(report);
}

}  // namespace tumult
