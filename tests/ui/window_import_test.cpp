// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program_folder.h"
#include "lib/files.h"
#include "tests/support/report_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/recent_reports.h"
#include "ui/table_pages.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <string>
#include <vector>

using namespace tumult;

namespace {

// A backlog of the game Orion in a folder tree: turn 1, turn 2 from two owners, turn 3, and a
// note that is no report.
std::string PutBacklog(const Home& home) {
  const std::string folder = home / "backlog";
  // qFatal and not QVERIFY, which returns without a value and would not compile in a function that
  // returns a string. The one mkpath call makes the folders above t2 as well.
  if (!QDir().mkpath(QString::fromStdString(folder + "/old/t2"))) qFatal("no backlog folders");
  const std::vector<std::string> races = {"Alpha", "Beta", "Gamma"};
  // The race list is the same in each report and only turn and battle differ, so the reports fit
  // together as one game.
  const auto report = [&races](int turn, std::vector<std::string> body) {
    ReportShape shape = RacesAndBody(races, std::move(body));
    shape.turn = turn;
    return ReportBytes(shape);
  };
  WriteFileWhole(folder + "/old/t1.rep", report(1, {Battle("Alpha", "Beta")}));
  // This report and the next share turn 2, so the four reports of the backlog make three tables.
  WriteFileWhole(folder + "/old/t2/alpha.rep", report(2, {Battle("Alpha", "Gamma")}));
  WriteFileWhole(folder + "/old/t2/beta.rep", report(2, {Battle("Beta", "Gamma")}));
  WriteFileWhole(folder + "/t3.rep", report(3, {Battle("Gamma", "Alpha")}));
  WriteFileWhole(folder + "/notes.txt", "to ask Beta about the truce\r\n");
  return folder;
}

// Uses the program's own naming functions, so the tests follow a change of the naming scheme. The
// folder path is joined without a separator because it already ends in one.
std::string OrionTable(const Home& home, int turn) {
  return GameFolderPath(home.Folder(), "Orion") + TableFileName("Orion", turn);
}

QString Notice(Window& window) { return window.Get<QLabel>("Notice")->text(); }

}  // namespace

// The tests drop paths through Drop, which sends the events and then lets the window work. When it
// returns, the command is expected to be over, so tables and notice can be read at once. Home has
// to be built before Window here too.
class WindowImportTest : public QObject {
  Q_OBJECT

 private slots:
  void DroppedFolderImportsEveryTurnAndShowsTheNewest() {
    Home home;
    const std::string backlog = PutBacklog(home);
    Window window;
    Drop(window.Form(), {backlog});
    for (int turn = 1; turn <= 3; ++turn)
      QVERIFY2(FileExists(OrionTable(home, turn)),
               ("table of turn " + std::to_string(turn)).c_str());
    // The newest turn is shown although its report lies at the top of the tree and the older ones
    // deeper, so the order of the files on disk does not decide it.
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(OrionTable(home, 3))));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Orion"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 3);
    // The pages may get their table a little after the import ends, so this waits for it. The
    // picture is read only once it is there.
    QTRY_VERIFY(window.Form().Pages().HasTable());
    QCOMPARE(window.Form().Pages().Picture().game, std::string("Orion"));
    QCOMPARE(window.Form().Pages().Picture().turn, 3);
    // Four reports give three tables, as the two of turn 2 share one. The single file passed over
    // is notes.txt.
    QCOMPARE(Notice(window),
             U(u8"Импортировано: Orion, ходы 1-3, 3 таблицы (3 записано, 0 без изменений); "
               u8"пропущено 1"));
    QVERIFY(!window.Get<QProgressBar>("Gauge2")->isVisible());
    QVERIFY(window.Messages().isEmpty());

    auto* details = window.Get<QToolButton>("DetailsButton");
    QVERIFY(details->isVisible());
    details->click();
    // Nothing was told during the import. The one message comes from the click, and its detail
    // gives the path and the reason.
    QCOMPARE(window.Messages().size(), 1);
    QCOMPARE(window.Details().front(),
             QString::fromStdString(backlog + "/notes.txt") + QStringLiteral(": not a report"));

    // Another report shown meanwhile; the same backlog again writes nothing and shows its newest.
    CopySample(kNebula, home / "nebula_t12.rep");
    // Puts Nebula on screen, so that finding Orion again after the next drop is a real change and
    // not the old display left standing.
    Drop(window.Form(), {home / "nebula_t12.rep"});
    QVERIFY(!details->isVisible());
    const std::string before = ReadFileBytes(OrionTable(home, 3));
    Drop(window.Form(), {backlog});
    QCOMPARE(ReadFileBytes(OrionTable(home, 3)), before);
    QCOMPARE(window.Table(), AsShown(before));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Orion"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 3);
    // Same bytes alone could also mean the table was written anew. The counts, 0 written and 3
    // unchanged, tell the two apart.
    QCOMPARE(Notice(window),
             U(u8"Импортировано: Orion, ходы 1-3, 3 таблицы (0 записано, 3 без изменений); "
               u8"пропущено 1"));
  }

  // A refused file leaves the table shown, and the fields that say its game and turn.
  void DroppedFileThatIsNoReportKeepsTheShownTable() {
    Home home;
    WriteFileWhole(home / "notes.txt", "just some notes\r\n");
    // The name ends like a report's but the text has no header, so the extension alone must not
    // get it accepted.
    WriteFileWhole(home / "t.rep", "no header here\r\n");
    Window window;
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    const QString shown = window.Table();
    // Both files go to the same window in turn, and the Nebula table has to outlast both.
    for (const char* name : {"notes.txt", "t.rep"}) {
      Drop(window.Form(), {home / name});
      QCOMPARE(window.Table(), shown);
      QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Nebula"));
      QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
      QVERIFY2(!Notice(window).isEmpty(), name);
    }
  }

  void DroppedReportRunsAsTheProcessButtonDoes() {
    Home home;
    CopySample(kNebula, home / "nebula_t12.rep");
    Window window;
    Drop(window.Form(), {home / "nebula_t12.rep"});
    const std::string table = GameFolderPath(home.Folder(), "Nebula") + TableFileName("Nebula", 12);
    QVERIFY(FileExists(table));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(table)));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
    // A single report counts as an ordinary run, so the notice must not be the import's summary.
    QVERIFY(!Notice(window).startsWith(U(u8"Импорт")));
    // value(0) gives an empty string when the list is empty, so a report that was not remembered
    // fails the comparison instead of reading past the end.
    QCOMPARE(RecentReports::Paths().value(0),
             QFile::decodeName(QByteArray::fromStdString(home / "nebula_t12.rep")));
  }

  void UnreadablePathIsToldAndTheRestImported() {
    Home home;
    const std::string backlog = PutBacklog(home);
    Window window;
    // gone.mbox is not on the disk. It stands first, so the test also shows that a bad path does
    // not keep the later ones from being imported.
    Drop(window.Form(), {home / "gone.mbox", backlog});
    QCOMPARE(window.Messages().size(), 1);
    QVERIFY2(window.Messages().front().contains(QStringLiteral("gone.mbox")),
             qPrintable(window.Messages().front()));
    for (int turn = 1; turn <= 3; ++turn) QVERIFY(FileExists(OrionTable(home, turn)));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(OrionTable(home, 3))));
  }

  void EscStopsBetweenGroupsKeepingWhatWasSaved() {
    Home home;
    const std::string backlog = PutBacklog(home);
    Window window;
    window.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.Form()));
    // Esc as soon as the gauge shows the first group done.
    auto* gauge = window.Get<QProgressBar>("Gauge2");
    bool pressed = false;
    // The key is pressed from inside the import, at the moment the gauge moves, so the test does
    // not depend on timing. A value of 0 means no group is done yet. Turn 1 is saved, the gauge
    // moves, Esc arrives, and turns 2 and 3 are left unwritten.
    QObject::connect(gauge, &QProgressBar::valueChanged, &window.Form(), [&](int value) {
      if (value == 0 || pressed) return;
      // Set before the key is sent, so a change of the gauge caused by the key itself cannot press
      // it a second time.
      pressed = true;
      QTest::keyClick(&window.Form(), Qt::Key_Escape);
    });
    Drop(window.Form(), {backlog});
    QVERIFY(pressed);
    QVERIFY(FileExists(OrionTable(home, 1)));
    QVERIFY(!FileExists(OrionTable(home, 2)));
    QVERIFY(!FileExists(OrionTable(home, 3)));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(OrionTable(home, 1))));
    // The note is counted as passed over even though the import stopped after one table: files are
    // sorted out before the first group is done.
    QCOMPARE(Notice(window),
             U(u8"Импортировано: Orion, ход 1, 1 таблица (1 записано, 0 без изменений); "
               u8"пропущено 1; импорт прерван (Esc)"));
    // Esc is the controls' again once the import is over.
    QVERIFY(!gauge->isVisible());
  }
};

// Makes main and the QApplication that the window needs. The moc output has to follow the class,
// because it refers to it.
QTEST_MAIN(WindowImportTest)
#include "window_import_test.moc"
