// SPDX-License-Identifier: GPL-3.0-or-later

// Takes README's pictures of the table view with its marks' styles and of the История page with
// its weighed turns, under a light or a dark theme (docs/make-table-screenshots runs it under
// Xvfb with a window manager). The program folder ($TUMULT1_HOME) holds a game beforehand.
//   table_pictures OUT_FOLDER light|dark
//     light: OUT_FOLDER/table-light.png and OUT_FOLDER/history-weights.png
//     dark:  OUT_FOLDER/table-dark.png, the application under a dark palette with Fusion

#include "tests/ui/dark_palette.h"
#include "ui/history_page.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"
#include "ui/table_hover.h"
#include "ui/table_pages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

#include <cstdio>
#include <cstring>

using namespace tumult;

namespace {

bool SaveFrame(const QWidget& window, const QString& path) {
  QTest::qWait(300);
  const QRect area = window.frameGeometry();
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                       area.width(), area.height());
  if (picture.save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The pointer over the mark of body row row in race column column of the table view.
void PointAtMark(QPlainTextEdit* view, int line, int word) {
  const QTextBlock block = view->document()->findBlockByNumber(line);
  const QString text = block.text();
  int seen = 0, at = 0;
  for (int i = 0; i < text.size(); ++i)
    if (text[i] != QLatin1Char(' ') && (i == 0 || text[i - 1] == QLatin1Char(' ')))
      if (++seen == word) at = i;
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + at);
  const QPoint point = view->cursorRect(cursor).center() + QPoint(2, 0);
  QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(view->viewport()->mapToGlobal(point)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 || (std::strcmp(argv[2], "light") != 0 && std::strcmp(argv[2], "dark") != 0)) {
    std::fprintf(stderr, "usage: table_pictures OUT_FOLDER light|dark\n");
    return 2;
  }
  const bool dark = std::strcmp(argv[2], "dark") == 0;
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (dark) QApplication::setPalette(DarkPalette());
  InstallQtRussianTranslations(app);
  const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

  TForm1 form({});
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  while (!form.StartupDone() || !form.Pages().HasTable()) QTest::qWait(50);
  QTest::qWait(300);
  // A row of the table's body, the pointer over one of its marks.
  auto* view = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  PointAtMark(view, 12, 6);
  bool saved = SaveFrame(
      form, out + (dark ? QStringLiteral("table-dark.png") : QStringLiteral("table-light.png")));
  if (!dark) {
    form.resize(760, 520);
    form.findChild<QTabWidget*>(QStringLiteral("TN1"))->setCurrentWidget(form.Pages().History());
    saved = SaveFrame(form, out + QStringLiteral("history-weights.png")) && saved;
  }
  return saved ? 0 : 1;
}
