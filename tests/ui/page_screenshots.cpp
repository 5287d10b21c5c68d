// SPDX-License-Identifier: GPL-3.0-or-later

// page_screenshots: pictures the window's pages "Граф" and "История" for generated games of 8
// and 254 races, and "Силы" for generated figures of 8 and 50 races, as README shows them.
//   page_screenshots OUT_FOLDER    writes graph-8.png, graph-254.png, history-8.png,
//                                  history-254.png, strength-8.png and strength-50.png there
// Run under a display (docs/make-page-screenshots starts one with xvfb-run).

#include "core/messages.h"
#include "lib/files.h"
#include "tests/core/strength_values_fixture.h"
#include "tests/ui/game_fixture.h"
#include "ui/graph_page.h"
#include "ui/history_page.h"
#include "ui/main_window.h"
#include "ui/strength_page.h"
#include "ui/table_pages.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>

using namespace tumult;

namespace {

bool Save(QWidget* window, const QString& path) {
  QTest::qWait(200);  // let the window manager and the pages settle
  if (window->grab().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool Picture(int races, const QString& out) {
  QTemporaryDir home;
  qputenv("TUMULT1_HOME", QFile::encodeName(home.path()));
  const std::string folder = QFile::encodeName(home.path()).toStdString() + "/";
  std::string last;
  for (const SavedTable& table : GeneratedGame("Orion", races, {1, 2, 3, 5, 6, 7, 8, 9}))
    last = SaveTable(folder, table);
  WriteFileWhole(folder + "tumult1.txt", ReadFileBytes(last));
  // The settings a run writes beside the table, so the fields show the table's game and turn.
  WriteFileWhole(folder + "tumult1.ini", "[INFO]\r\nGame=Orion\r\nNumTurn=9\r\n");
  TForm1 form({});
  form.resize(races > 8 ? 1000 : 700, races > 8 ? 900 : 620);
  form.show();
  form.Pages().Read(folder, form.WorkingViews().TableView());
  // The story is read off the window's thread.
  if (!QTest::qWaitFor([&form] { return form.Pages().HasTable(); }, 60000)) return false;
  auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("TN1"));
  GraphPage* graph = form.Pages().Graph();
  tabs->setCurrentWidget(graph);
  QTest::qWait(100);
  // The pointer over a race, as a player would read the picture.
  GraphCanvas* canvas = graph->Canvas();
  const Point centre = graph->Layout()->nodes[races / 4].centre;
  const QPointF at = QPointF(centre.x, centre.y) * canvas->Scale();
  QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  const QString suffix = QStringLiteral("-%1.png").arg(races);
  if (!Save(&form, out + QStringLiteral("/graph") + suffix)) return false;
  tabs->setCurrentWidget(form.Pages().History());
  return Save(&form, out + QStringLiteral("/history") + suffix);
}

// The page "Силы" of races over 30 turns, some races dying and some turns unrecorded, the
// pointer on a line as a player would read it.
bool Strength(int races, const QString& out) {
  const GameStrength strength = GeneratedStrength(races, 30, 8, 9, true);
  const GameTurns turns = GeneratedWars(races, 30, races, 30);
  StrengthPage page;
  page.resize(races > 8 ? 1000 : 800, races > 8 ? 640 : 520);
  page.show();
  page.ShowStrength(&strength, &turns);
  page.ChooseFigure(1);
  QTest::qWait(100);
  StrengthCanvas* canvas = page.Canvas();
  const ChartLine& line = canvas->Chart()->lines[static_cast<std::size_t>(races / 4)];
  const ChartPoint& point = line.runs.front()[line.runs.front().size() / 2];
  const QPointF at(point.at.x, point.at.y);
  QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  return Save(&page, out + QStringLiteral("/strength-%1.png").arg(races));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The core's texts on the pages (the graph's title and legend) as the window shows them.
  SetMessageLanguage(kRussian);
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_screenshots OUT_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  return Picture(8, out) && Picture(254, out) && Strength(8, out) && Strength(50, out) ? 0 : 3;
}
