// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the README's pictures of the real window on a display (docs/make-screenshot runs it
// under Xvfb): the window as ./run opens it, a failed comparison with its box, a merge that
// passed a file over, and an import of the samples folder dropped on the window. The program folder
// ($TUMULT1_HOME) is prepared beforehand as ./run does.
//   window_pictures SAMPLES_FOLDER OUT_FOLDER

#include "core/messages.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"
#include "ui/window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <cstdio>
#include <optional>
#include <string>

using namespace tumult;

namespace {

// The part of the screen that the window and whatever it shows on top of it cover.
bool SaveScreen(const QRect& area, const QString& path) {
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                       area.width(), area.height());
  return picture.save(path);
}

template <typename W>
W* Control(TForm1& form, const char* name) {
  return form.findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_pictures SAMPLES_FOLDER OUT_FOLDER\n");
    return 2;
  }
  QApplication app(argc, argv);
  InstallQtRussianTranslations(app);
  InstallWindowTexts(app);
  SetMessageLanguage(kRussian);
  const std::string samples = argv[1];
  const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

  TForm1 form({});
  form.WorkingViews().SetDialogFolder(samples);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  while (!form.StartupDone()) QTest::qWait(50);
  QTest::qWait(300);
  bool saved = form.grab().save(out + QStringLiteral("screenshot.png"));

  // A merge of the merge folder, one of whose reports is of another turn.
  Control<QCheckBox>(form, "CheckBox1")->click();
  Control<QToolButton>(form, "SpeedButton1")->click();
  // The pointer's tooltip over the report passed over.
  auto* list = Control<QListWidget>(form, "ListRep");
  const QList<QListWidgetItem*> passed_over =
      list->findItems(QStringLiteral("corvus_t4.rep"), Qt::MatchExactly);
  if (!passed_over.isEmpty()) {
    const QRect place = list->visualItemRect(passed_over.first());
    // Left of the entry, so the tip stays within the picture.
    QToolTip::showText(list->viewport()->mapToGlobal(place.bottomLeft() - QPoint(150, 0)),
                       passed_over.first()->toolTip(), list);
  }
  QTest::qWait(300);
  saved = SaveScreen(form.frameGeometry(), out + QStringLiteral("screenshot-merge.png")) && saved;
  QToolTip::hideText();

  // A comparison with no table of the turn before: the box with its reason, over the window.
  const std::string table = form.AppFolder() + "Nebula/t12(Nebula).txt";
  form.WorkingViews().SetOpenDialogHook([table] { return std::optional<std::string>(table); });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll.stop();
    QTest::qWait(300);
    saved = SaveScreen(form.frameGeometry().united(box->frameGeometry()),
                       out + QStringLiteral("screenshot-comparison.png")) &&
            saved;
    box->accept();
  });
  poll.start(50);
  Control<QToolButton>(form, "SpeedButton3")->click();

  // The samples folder dropped on the window: every game's turns imported, the newest shown,
  // and the bottom line's tooltip with what was passed over.
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(QString::fromLocal8Bit(samples.c_str()))});
  const QPoint middle = form.rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  QDropEvent drop(QPointF(middle), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  auto* notice = Control<QLabel>(form, "Notice");
  QTest::qWait(300);
  // The tip over the table's left part, its lines above the bottom line.
  QToolTip::showText(form.mapToGlobal(QPoint(8, notice->mapTo(&form, QPoint()).y() - 110)),
                     notice->toolTip(), notice);
  QTest::qWait(300);
  QRect area = form.frameGeometry();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) area = area.united(top->frameGeometry());
  saved = SaveScreen(area, out + QStringLiteral("screenshot-import.png")) && saved;

  return saved ? 0 : 1;
}
