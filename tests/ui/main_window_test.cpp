// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"
#include "core/run/turn_difference.h"
#include "core/scan/war_matrix.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "tests/support/report_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/about.h"
#include "ui/notice_line.h"
#include "ui/panel.h"
#include "ui/table_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

using namespace tumult;

// Drives the main window the way a user does and checks what it shows and what it writes to disk.
// Each slot makes a Home first and a Window second, so files the window should find at start are
// written between the two, and the window is gone before the folder. A run started by a button has
// ended when click() returns, so its results are compared at once. Work begun at start or from the
// command line goes on in the event loop and needs the QTRY macros. Queued answers stand in for
// the open dialog, and messages are collected instead of shown.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void FirstStartInAFreshFolder() {
    Home home;
    Window window;
    // Checked before any wait: the merge folder has to be there as soon as the window is built.
    QVERIFY(QFileInfo(QString::fromStdString(home / "JoinRep")).isDir());
    QTRY_VERIFY(window.Form().StartupDone());
    QCOMPARE(window.Table(), QString());
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QString());
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), -1);
    // The text is checked besides the value because a spin box can show a special text in place of
    // its lowest number. Here -1 must be readable as -1.
    QCOMPARE(window.Get<QSpinBox>("SETurn")->text(), QStringLiteral("-1"));
    for (const char* field : {"Edit1", "Edit2", "Edit3"})
      QVERIFY2(window.Get<QLineEdit>(field)->text().isEmpty(), field);
    QCOMPARE(window.Get<QTabWidget>("TN1")->currentIndex(), 0);
    QVERIFY(!window.Get<QListWidget>("ListRep")->isVisible());
    QVERIFY(!window.Get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(window.Get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(!window.Get<QProgressBar>("Gauge1")->isVisible());
    QVERIFY(!window.Get<QProgressBar>("Gauge2")->isVisible());
    QVERIFY(window.Get<QToolButton>("SpeedButton1")->isEnabled());
    QVERIFY(window.Get<QToolButton>("SpeedButton3")->isEnabled());
    QCOMPARE(window.Form().WorkingViews().MergeFolder(), home / "JoinRep/");
    QCOMPARE(window.Form().WorkingViews().MergeMask(), std::string("*.*"));
    // With no argument the first tick writes nothing.
    QCOMPARE(QDir(QString::fromStdString(home.Folder()))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("JoinRep")});
    QVERIFY(window.Messages().isEmpty());
    // The table page says what to do, in one line that the view shows whole.
    auto* memo = window.Get<QPlainTextEdit>("Memo1");
    // Qt draws the placeholder only while the document is empty, so the hint gives way to the
    // first table shown.
    const QString hint = memo->placeholderText();
    for (const QString& part :
         {U(u8"Обработайте отчет"), QStringLiteral("Ctrl+O"), U(u8"перетащите файлы")})
      QVERIFY2(hint.contains(part), qPrintable(part));
    QVERIFY(!hint.contains(QLatin1Char('\n')));
    // The document margin stands on both sides of the text, hence twice. Lines in this view don't
    // wrap, so a longer hint would run out of sight.
    QVERIFY2(QFontMetrics(memo->font()).horizontalAdvance(hint) +
                     2 * memo->document()->documentMargin() <=
                 memo->viewport()->width(),
             "the hint fits the view at the designed size");
    // Readable on the view's background: a contrast of at least 4.5:1.
    const auto luminance = [](const QColor& c) {
      // Turns a stored sRGB channel of 0 to 1 into linear light: a straight line near black, a
      // power curve above it. 0 stays 0 and 1 stays 1, so white gets a luminance of 0.2126 +
      // 0.7152 + 0.0722 = 1.
      const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
             0.0722 * channel(c.blueF());
    };
    const QColor base = memo->palette().color(QPalette::Base);
    const QColor hint_colour = memo->palette().color(QPalette::PlaceholderText);
    const double a = hint_colour.alphaF();  // a placeholder colour may be see-through
    // Blends the hint's colour over the background by its alpha, which gives the colour the eye
    // sees. Black at alpha 0.5 on white becomes mid grey, with a luminance of about 0.21 and a
    // contrast of about 4.0, so it would fail, though opaque black would pass with 21.
    const QColor hint_seen = QColor::fromRgbF(a * hint_colour.redF() + (1 - a) * base.redF(),
                                              a * hint_colour.greenF() + (1 - a) * base.greenF(),
                                              a * hint_colour.blueF() + (1 - a) * base.blueF());
    const double hint_light = luminance(hint_seen);
    const double base_light = luminance(base);
    // The lighter of the two goes on top, so the check holds for dark and light palettes alike.
    // The added 0.05 keeps a black background from dividing by zero.
    QVERIFY((std::max(hint_light, base_light) + 0.05) / (std::min(hint_light, base_light) + 0.05) >=
            4.5);
  }

  // A notice longer than the line ends in an ellipsis and the details button shows it whole;
  // one that fits is shown whole and the button stays hidden.
  void NoticesAreNeverCut() {
    Home home;
    // Two folder names of 30 letters make the path, and with it the notice that quotes it, too
    // long for the line at the window's first size.
    const std::string deep = home / (std::string(30, 'a') + "/" + std::string(30, 'b') + "/");
    QVERIFY(QDir().mkpath(QString::fromStdString(deep)));
    WriteFileWhole(deep + "notes.txt", "just notes\r\n");
    Window window;
    // Whether a notice is cut depends on the width its line really has, so the window must be on
    // screen before the run.
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form()));
    auto* notice = window.Get<NoticeLine>("Notice");
    auto* details = window.Get<QToolButton>("DetailsButton");
    window.Answer(deep + "notes.txt");
    window.Get<QToolButton>("SpeedButton1")->click();
    const QString whole =
        QString::fromStdString(deep + "notes.txt is no turn report: no war table written");
    // text() keeps the whole notice; only Shown() gives the shortened form.
    QCOMPARE(notice->text(), whole);
    QTRY_VERIFY(notice->Cut());
    QVERIFY(details->isVisible());
    QVERIFY(notice->Shown().endsWith(QChar(0x2026)));
    // Without its last character, the ellipsis, the shown text must be the start of the notice:
    // the end is what gets cut, not the middle.
    QVERIFY(whole.startsWith(notice->Shown().chopped(1)));
    QVERIFY(notice->fontMetrics().horizontalAdvance(notice->Shown()) <=
            notice->contentsRect().width() - notice->indent());
    // The notice must end before the button begins, and the button must end inside the window, or
    // one would cover the other or be out of reach.
    QVERIFY(notice->geometry().right() < details->geometry().left());
    QVERIFY(details->geometry().right() <= window.Form().width());
    details->click();
    QCOMPARE(window.Messages(), QStringList{whole});

    // The same notice in a wider window fits: shown whole, the button gone.
    window.Form().resize(1400, 416);
    // Nothing sets the notice again here. The resize alone has to make the line work out anew what
    // fits and hide the button.
    QTRY_VERIFY(!notice->Cut());
    QCOMPARE(notice->Shown(), whole);
    QVERIFY(!details->isVisible());
  }

  void ControlsCarryTheirDesignedTexts() {
    Home home;
    Window window;
    QCOMPARE(window.Form().windowTitle(), U(u8"Воюющие расы (по результатам битв)"));
    // The designed size is the outer one: the offscreen platform reports a frame of 2 pixels.
    QCOMPARE(window.Form().frameGeometry().size(), QSize(522, 416));
    // Keeps the check above meaningful: on a platform without frames both sizes would be equal,
    // and a window that set its inner size to 522 by 416 would pass as well.
    QVERIFY(window.Form().size() != window.Form().frameGeometry().size());
    const struct {
      const char* name;
      QString text;
    } texts[] = {
        {"CheckBox1", U(u8"Объединить отчеты")},
        {"CheckBox2", U(u8"Учитывать Bombing")},
        {"Label1", U(u8"Ход N ")},
        {"Label2", U(u8"Кол-во рас = ")},
        {"Label3", U(u8"Кол-во планет = ")},
        {"Label4", U(u8"РазмерКарты = ")},
    };
    for (const auto& t : texts) {
      const QObject* control = window.Get<QWidget>(t.name);
      // QLabel and QCheckBox each have their own text(), and QWidget has none, so the control is
      // cast to whichever of the two it is. A row for another kind of control would give a null
      // pointer here.
      const QString shown = qobject_cast<const QLabel*>(control)
                                ? qobject_cast<const QLabel*>(control)->text()
                                : qobject_cast<const QCheckBox*>(control)->text();
      QVERIFY2(shown == t.text, t.name);
    }
    // The designed hints, with their shortcuts.
    QCOMPARE(window.Get<QToolButton>("SpeedButton1")->toolTip(), U(u8"Обработать  (Ctrl+O)"));
    QCOMPARE(window.Get<QToolButton>("SpeedButton3")->toolTip(),
             U(u8"Изменения относительно прошлого хода  (Ctrl+D)"));
    QCOMPARE(window.Get<QToolButton>("SpeedButton2")->toolTip(), QString());
    auto* pages = window.Get<QTabWidget>("TN1");
    // The designed three first, then the graph, history, news and strength.
    QCOMPARE(pages->count(), 7);
    QCOMPARE(pages->tabText(0), U(u8"Таблица"));
    QCOMPARE(pages->tabText(1), U(u8"Отчет"));
    QCOMPARE(pages->tabText(2), U(u8"Расы"));
    QCOMPARE(window.Get<TPanel>("Panel4")->Caption(), U(u8"Подождите ..."));
    QCOMPARE(window.Get<TPanel>("Panel5")->Caption(), U(u8"Подождите ..."));
    auto* memo = window.Get<QPlainTextEdit>("Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The table is plain text whose columns line up only in a fixed-pitch font. QFontInfo tells
    // which font is really in use after matching, while QFont would only tell which one was asked
    // for.
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
    auto* turn = window.Get<QSpinBox>("SETurn");
    QVERIFY(turn->isReadOnly());
    // A spin box forces its value into its range. With Qt's default of 0 to 99, the -1 of an empty
    // start would turn into 0 and a turn of 120 into 99.
    QCOMPARE(turn->minimum(), std::numeric_limits<int>::min());
    QCOMPARE(turn->maximum(), std::numeric_limits<int>::max());
  }

  void OpenDialogAsDesigned() {
    Home home;
    Window window;
    auto* dialog = window.Get<QFileDialog>("OD1");
    QCOMPARE(dialog->windowTitle(), U(u8"Открыть отчет"));
    // The order matters: filters are selected by their number counted from 1, so filter 1 is the
    // first entry and filter 4 the tables of this program.
    const QStringList filters = {U(u8"Отчеты Ольмеры (*.REP)"), U(u8"Отчеты КВЦ (ASTREP.*)"),
                                 U(u8"Все файлы (*)"), U(u8"Таблицы этой программы (t*.txt)")};
    QCOMPARE(dialog->nameFilters(), filters);
    QCOMPARE(window.Form().WorkingViews().SelectedFilter(), 1);
    QCOMPARE(dialog->selectedNameFilter(), U(u8"Отчеты Ольмеры (*.REP)"));
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    // Canonical paths have their links resolved, so a home folder reached through a link still
    // compares equal.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(),
             QDir(QString::fromStdString(home.Folder())).canonicalPath());
  }

  // The masks are written in capitals, while the folder holds names in both cases: a.rep has to
  // pass *.REP just as B.REP does.
  void OpenDialogMasksIgnoreCase() {
    Home home;
    for (const char* name : {"a.rep", "B.REP", "c.txt", "NOEXT", "ASTREP.001", "t5(X).txt"})
      WriteFileWhole(home / name, "x");
    Window window;
    auto* dialog = window.Get<QFileDialog>("OD1");
    // Qt's own dialog gives its file list this object name. A native system dialog has no such
    // child, so the test needs the Qt one.
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(list != nullptr);
    // Reads the rows afresh on each call, since the file model fills and filters in its own time.
    // The names are sorted because the test is about which are shown, not in what order.
    const auto shown = [list] {
      QStringList names;
      const QModelIndex root = list->rootIndex();
      for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
      names.sort(Qt::CaseInsensitive);
      return names;
    };
    const struct {
      int filter;
      // JoinRep, made by the window at start, is in each list because name filters hold back files
      // and not folders. Filter 4 takes t5(X).txt but leaves out c.txt, which doesn't begin with
      // t.
      QStringList names;
    } cases[] = {
        {1, {QStringLiteral("a.rep"), QStringLiteral("B.REP"), QStringLiteral("JoinRep")}},
        {2, {QStringLiteral("ASTREP.001"), QStringLiteral("JoinRep")}},
        {4, {QStringLiteral("JoinRep"), QStringLiteral("t5(X).txt")}},
    };
    dialog->show();
    for (const auto& c : cases) {
      window.Form().WorkingViews().SelectFilter(c.filter);
      QTRY_COMPARE_WITH_TIMEOUT(shown(), c.names, 10000);
    }
    window.Form().WorkingViews().SelectFilter(3);
    // The last filter hides nothing: the six files written above, NOEXT without an extension among
    // them, and the JoinRep folder make 7.
    QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 7, 10000);
    dialog->reject();
  }

  void StartAfterARunShowsTheLastTableAndFigures() {
    Home home;
    const std::string table = Utf8ToCp1251("Date=01.02.2003 04:05:06\r\n\r\nGame : Орион\r\n");
    WriteFileWhole(home / "tumult1.txt", table);
    // The table text above names only the date and the game, so turn 12 and the figures 8, 60 and
    // 150 can come from nowhere but this ini file.
    WriteFileWhole(home / "tumult1.ini",
                   Utf8ToCp1251("[INFO]\r\nGame=Орион\r\nNumTurn=12\r\nRaces=8\r\nPlanets=60\r\n"
                                "Size=150\r\n"));
    Window window;
    QTRY_COMPARE(window.Table(), AsShown(table));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), U(u8"Орион"));
    // The same field read through the workspace interface gives cp1251 bytes, while the widget
    // holds Unicode. Both sides of that conversion are checked.
    QCOMPARE(window.Form().WorkingViews().FieldText(Workspace::Field::kGame),
             Utf8ToCp1251("Орион"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
    QCOMPARE(window.Get<QLineEdit>("Edit1")->text(), QStringLiteral("8"));
    QCOMPARE(window.Get<QLineEdit>("Edit2")->text(), QStringLiteral("60"));
    QCOMPARE(window.Get<QLineEdit>("Edit3")->text(), QStringLiteral("150"));
  }

  void MergeSwitchShowsAndHidesTheList() {
    Home home;
    // The folder and the dot file below are there to be left out: of four entries in JoinRep, only
    // the two plain reports may be listed.
    QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep/sub")));
    for (const char* name : {"b.rep", "A.rep", ".hidden"})
      WriteFileWhole(home / "JoinRep/" + name, "x");
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form()));
    auto* list = window.Get<QListWidget>("ListRep");
    auto* splitter = window.Get<QSplitterHandle>("Splitter1");
    auto* panel5 = window.Get<TPanel>("Panel5");
    auto* frame = window.Get<QSplitter>("TableSplitter");

    window.Get<QCheckBox>("CheckBox1")->click();
    QVERIFY(list->isVisible());
    QVERIFY(splitter->isVisible());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("A.rep"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("b.rep"));
    // The splitter places its children in a later layout pass, so the first position is waited
    // for. From left to right come the panel, the handle and the list, and the list reaches the
    // frame's right edge.
    QTRY_VERIFY(list->geometry().left() > splitter->geometry().left());
    QVERIFY(splitter->geometry().left() > panel5->geometry().left());
    QCOMPARE(list->geometry().right(), frame->contentsRect().right());
    QCOMPARE(list->width(), 168);

    window.Get<QCheckBox>("CheckBox1")->click();
    QVERIFY(!list->isVisible());
    QVERIFY(!splitter->isVisible());
    // With the list and the handle hidden, the panel has to take back the whole width and leave no
    // empty strip.
    QTRY_COMPARE(panel5->width(), frame->width());
  }

  void AboutButtonShowsTheCurrentVersion() {
    Home home;
    Window window;
    TAboutBox about;
    // The window is given this box so that the test can look inside it while it is open.
    window.Form().SetAboutBox(&about);
    auto* version = about.findChild<QLabel*>(QStringLiteral("Version"));
    QString shown;
    bool visible = false;
    // The click below doesn't return until the box is closed, so the look at it is queued
    // beforehand and runs while it is open. The findings are stored and compared afterwards,
    // because a failed QCOMPARE inside the lambda would only leave the lambda. The Return key then
    // closes the box; without it the test would hang.
    QTimer::singleShot(0, &about, [&] {
      shown = version->text();
      visible = about.isVisible();
      QTest::keyClick(&about, Qt::Key_Return);
    });
    window.Get<QToolButton>("SpeedButton2")->click();
    QVERIFY(visible);
    QCOMPARE(shown, U(u8"Версия  1.03   (23.07.2001)"));
    QVERIFY(!about.isVisible());
  }

  void BatchRunFromTheCommandLine() {
    Home home;
    // Neither out nor out/sub exists yet: the run has to make the folders for the copy itself.
    const std::string copy = home / "out/sub/copy.txt";
    Window window({kNebula, copy});
    QTRY_VERIFY_WITH_TIMEOUT(window.Form().StartupDone(), 20000);
    // One table goes to three places with the same bytes: the game's folder, tumult1.txt and the
    // path given as second argument. The name is built from turn and game, so turn 12 of Nebula
    // gives Nebula/t12(Nebula).txt.
    const std::string table = ReadFileBytes(home / "Nebula/t12(Nebula).txt");
    QCOMPARE(ReadFileBytes(home / "tumult1.txt"), table);
    QCOMPARE(ReadFileBytes(copy), table);
    QVERIFY(window.Form().isVisible());
    QCOMPARE(window.Table(), AsShown(table));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
    // After a run from the command line the window only displays: the buttons and the merge switch
    // stay disabled, while a start without arguments leaves the buttons enabled.
    QVERIFY(!window.Get<QToolButton>("SpeedButton1")->isEnabled());
    QVERIFY(!window.Get<QToolButton>("SpeedButton3")->isEnabled());
    QVERIFY(!window.Get<QCheckBox>("CheckBox1")->isEnabled());
    QVERIFY(window.Messages().isEmpty());
  }

  void SingleReportThroughTheProcessButton() {
    Home home;
    Window window;
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    QCOMPARE(window.DialogCalls(), 1);
    QCOMPARE(window.FiltersSeen(), QList<int>{1});
    const std::string table = ReadFileBytes(home / "Nebula/t12(Nebula).txt");
    QCOMPARE(ReadFileBytes(home / "tumult1.txt"), table);
    QCOMPARE(window.Table(), AsShown(table));
    QVERIFY(window.Get<QPlainTextEdit>("Memo1")->isVisible());
    QVERIFY(!window.Get<QProgressBar>("Gauge1")->isVisible());
    // An override cursor covers the whole application until it is restored, so one left behind by
    // the run would stay for good.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Nebula"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
    QCOMPARE(window.Get<QLineEdit>("Edit1")->text(), QStringLiteral("8"));
    QCOMPARE(window.Get<QLineEdit>("Edit2")->text(), QStringLiteral("60"));
    QCOMPARE(window.Get<QLineEdit>("Edit3")->text(), QStringLiteral("150"));

    window.Get<QTabWidget>("TN1")->setCurrentIndex(2);
    QCOMPARE(window.Rows("ListRaces"), 8);
    QVERIFY(window.Row("ListRaces", 0).startsWith(QStringLiteral("Altair")));
    window.Get<QTabWidget>("TN1")->setCurrentIndex(1);
    // The report page must have one row for each line of the file. LineList keeps the file's
    // cp1251 bytes, so a line is converted before it is compared with what the row shows.
    LineList report;
    report.LoadFromFile(kNebula);
    QCOMPARE(window.Rows("fReport"), static_cast<int>(report.Count()));
    QCOMPARE(window.Row("fReport", 1), QString::fromStdString(Cp1251ToUtf8(report.Get(1))));
    QVERIFY(window.Messages().isEmpty());
  }

  // A run that writes nothing empties the view and fields for its work, and puts them back.
  void PickingANonReportKeepsTheShownTable() {
    Home home;
    WriteFileWhole(home / "notes.txt", "just some notes\r\n");
    const std::string last =
        "Date=x\r\n\r\nRaces = 2 Planets = 5 Size = 9\r\nGame : Old Turn = 3\r\n";
    WriteFileWhole(home / "tumult1.txt", last);
    WriteFileWhole(home / "tumult1.ini",
                   "[INFO]\r\nGame=Old\r\nNumTurn=3\r\nRaces=2\r\nPlanets=5\r\nSize=9\r\n");
    Window window;
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 3);
    window.Answer(home / "notes.txt");
    window.Get<QToolButton>("SpeedButton1")->click();
    // The table and the fields must be the old ones again, not blank, since tumult1.txt still
    // holds that turn.
    QCOMPARE(window.Table(), AsShown(last));
    QVERIFY(window.Get<QPlainTextEdit>("Memo1")->isVisible());
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 3);
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Old"));
    QCOMPARE(window.Get<QLineEdit>("Edit1")->text(), QStringLiteral("2"));
    QCOMPARE(window.Get<QLineEdit>("Edit3")->text(), QStringLiteral("9"));
    // A readable file that is no report is told in the notice line and raises no message, unlike a
    // file that can't be opened.
    QVERIFY(window.Get<QLabel>("Notice")->text().contains(QStringLiteral("is no turn report")));
    QCOMPARE(ReadFileBytes(home / "tumult1.txt"), last);
    QVERIFY(window.Messages().isEmpty());
  }

  void OutOfMemoryInAHandlerIsShownAndTheWindowStaysUsable() {
    Home home;
    Window window;
    // The exception starts inside the button's handler. Qt doesn't support exceptions passing
    // through its signal delivery, so the window has to catch it there and turn it into a message.
    window.OnDialog([] { throw std::bad_alloc(); });
    window.Get<QToolButton>("SpeedButton1")->click();
    QCOMPARE(window.Messages().size(), 1);
    QVERIFY2(window.Messages().first().startsWith(QStringLiteral("Не хватило памяти")),
             qPrintable(window.Messages().first()));
    // The hook is taken off before the second run, which proves that the failed command left the
    // window ready for another.
    window.OnDialog(nullptr);
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    QVERIFY(QFile::exists(QString::fromStdString(home / "Nebula/t12(Nebula).txt")));
  }

  void MergeRunThroughTheProcessButton() {
    Home home;
    QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep")));
    for (const char* name : {"aquila.rep", "borea.rep", "corvus_t4.rep", "dorado.rep"})
      CopySample(kSamples + "merge/" + name, home / "JoinRep/" + name);
    Window window;
    window.Get<QCheckBox>("CheckBox1")->click();
    window.Get<QToolButton>("SpeedButton1")->click();
    // In merge mode the reports come from the JoinRep folder, so no file is asked for.
    QCOMPARE(window.DialogCalls(), 0);
    const std::string table = ReadFileBytes(home / "Cygnus/t5(Cygnus).txt");
    QCOMPARE(window.Table(), AsShown(table));
    // Rows count from 0, so row 3 is the last of the four reports: the selection stands on the
    // final file when the run ends.
    QCOMPARE(window.Get<QListWidget>("ListRep")->currentRow(), 3);
    QVERIFY(!window.Get<QProgressBar>("Gauge2")->isVisible());
    QCOMPARE(window.Get<QProgressBar>("Gauge2")->value(), 100);
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void ComparisonThroughTheComparisonButton() {
    Home home;
    Window window;
    window.Answer(kSamples + "turns/draco_t7.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    window.Answer(kSamples + "turns/draco_t8.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    // Only the later table is picked. The one for turn 7 is found beside it, in the folder where
    // the two runs above saved both.
    window.Answer(home / "Draco/t8(Draco).txt");
    window.Get<QToolButton>("SpeedButton3")->click();

    // Two report dialogs open with filter 1 and the comparison with filter 4, the saved tables.
    // Afterwards the selection must be back at 1, or the next report dialog would open on the
    // wrong mask.
    QCOMPARE(window.FiltersSeen(), (QList<int>{1, 1, 4}));
    const std::string difference = ReadFileBytes(home / "Draco/t7_8(Draco).txt");
    QCOMPARE(window.Table(), AsShown(difference));
    QVERIFY(window.Table().contains(QStringLiteral("GAME : Draco TURN = 8")));
    QVERIFY(window.Messages().isEmpty());
    QVERIFY(!window.Get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!window.Get<QListWidget>("ListRep")->isVisible());
    QCOMPARE(window.Form().WorkingViews().SelectedFilter(), 1);
    // The comparison keeps its own listing: the merge folder list is the merge folder's.
    QCOMPARE(window.Form().WorkingViews().MergeFolder(), home / "JoinRep/");
    QCOMPARE(window.Form().WorkingViews().MergeMask(), std::string("*.*"));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Draco"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 8);
  }

  // Turns 8 and 9 of Draco were never saved: turn 10 is compared with turn 7.
  void ComparisonOverTurnsNotSaved() {
    Home home;
    ReportShape report;
    report.game = "Draco";
    report.turn = 10;
    report.races = {"Alpha", "Bravo"};
    // This report is built in code for the same game as the turn 7 sample, so both tables land in
    // the Draco folder with a gap between them.
    WriteFileWhole(home / "draco_t10.rep", ReportBytes(report));
    Window window;
    window.Answer(kSamples + "turns/draco_t7.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    window.Answer(home / "draco_t10.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    window.Answer(home / "Draco/t10(Draco).txt");
    window.Get<QToolButton>("SpeedButton3")->click();

    QVERIFY(window.Messages().isEmpty());
    const QString document = QString::fromStdString(home / "Draco/t7_10(Draco).txt");
    QVERIFY(QFile::exists(document));
    // The document is named after the turn really compared, 7, and not after the one just before,
    // 9.
    QVERIFY(!QFile::exists(QString::fromStdString(home / "Draco/t9_10(Draco).txt")));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(home / "Draco/t7_10(Draco).txt")));
    QVERIFY(window.Table().contains(QStringLiteral("Different between turns : 10 and 7")));
    const LineList seven = [&] {
      LineList lines;
      lines.LoadFromFile(home / "Draco/t7(Draco).txt");
      return lines;
    }();
    // The third line of the comparison, index 2, repeats the same line of the older table, which
    // shows that turn 7 was the one read.
    QCOMPARE(window.Table().split(QLatin1Char('\n')).at(2),
             QString::fromStdString(Cp1251ToUtf8(seven[2])));  // turn 7's figures line
    // The gap runs from the turn after the one found to the turn before the one picked: 7 + 1 = 8
    // to 10 - 1 = 9.
    QCOMPARE(window.Get<QLabel>("Notice")->text(),
             U(u8"Сравнение с ходом 7: ходы 8-9 не сохранены"));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Draco"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 10);
  }

  void ComparisonWithoutThePreviousTurnSaysSo() {
    Home home;
    Window window;
    // Only turn 8 is processed, so no earlier table stands in the folder when the comparison looks
    // for one.
    window.Answer(kSamples + "turns/draco_t8.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    window.Answer(home / "Draco/t8(Draco).txt");
    window.Get<QToolButton>("SpeedButton3")->click();
    QCOMPARE(window.Messages(),
             QStringList{QString::fromStdString(Cp1251ToUtf8(ComparisonFailedMessage()))});
    QCOMPARE(window.Messages().first(), U(u8"Error!  Что-то было НЕ очень-то и хорошо  :)"));
    // The message itself stays general. The reason, with the turn, the game, the folder and the
    // name tried, goes into the details.
    QCOMPARE(window.Details(),
             QStringList{QString::fromStdString("no war table of turn 7 of game Draco in " +
                                                (home / "Draco/") + " (tried t8(Draco).txt)")});
    QVERIFY(!QFile::exists(QString::fromStdString(home / "Draco/t7_8(Draco).txt")));
    QVERIFY2(window.Form().WorkingViews().LastMessageIsError(), "the error icon");
    // The window shows again what it showed, under the fields that say so, and so do the pages.
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(home / "Draco/t8(Draco).txt")));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Draco"));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 8);
    // The pages may take in the table after the click has returned, so this is waited for before
    // their picture is read.
    QTRY_VERIFY(window.Form().Pages().HasTable());
    QCOMPARE(window.Form().Pages().Picture().game, std::string("Draco"));
    QCOMPARE(window.Form().Pages().Picture().turn, 8);
  }

  void SecondCommandIsRefusedWhileOneRuns() {
    Home home;
    Window window;
    auto* bombing = window.Get<QCheckBox>("CheckBox2");
    auto* merge = window.Get<QCheckBox>("CheckBox1");
    const QSignalSpy merge_changes(merge, &QCheckBox::toggled);
    // These two flags prove that the clicks below were made, and made during a run. Without them
    // the test would also pass if the timer fired too late or not at all.
    bool clicked = false;
    bool running_then = false;
    // Clicks posted from the dialog arrive at the run's first yield.
    window.OnDialog([&] {
      QTimer::singleShot(0, &window.Form(), [&] {
        clicked = true;
        running_then = window.Form().CommandRunning();
        window.Get<QToolButton>("SpeedButton1")->click();
        window.Get<QToolButton>("SpeedButton3")->click();
        QTest::mouseClick(merge, Qt::LeftButton);
        QTest::keyClick(merge, Qt::Key_Space);
        QTest::mouseClick(bombing, Qt::LeftButton);
      });
    });
    // Two answers are queued though one run is expected: a second command let through would then
    // find a file to open, and the dialog count would show it.
    window.Answer(kNebula);
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    QVERIFY(clicked);
    QVERIFY(running_then);
    QCOMPARE(window.DialogCalls(), 1);
    QCOMPARE(merge_changes.count(), 0);
    // The bombing switch is on at start, so a single click that gets through leaves it off. The
    // merge switch must ignore both mouse and keyboard, hence no toggled signal.
    QVERIFY2(!bombing->isChecked(), "the bombing switch stays live");
    QVERIFY(!window.Form().CommandRunning());
    QVERIFY(QFile::exists(QString::fromStdString(home / "Nebula/t12(Nebula).txt")));
    // Gives the event loop time to run a command that was put off instead of refused; the dialog
    // count must still be 1.
    QTest::qWait(50);
    QCOMPARE(window.DialogCalls(), 1);
  }

  void FileErrorIsShownAndTheWindowStaysUsable() {
    Home home;
    Window window;
    window.Answer(home / "missing.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    QCOMPARE(window.Messages().size(), 1);
    QVERIFY(window.Messages().first().contains(QStringLiteral("missing.rep")));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(window.Get<QPlainTextEdit>("Memo1")->isVisible());
    QVERIFY(!window.Form().CommandRunning());

    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    // Still the one message from the missing file: the good run after it adds none.
    QCOMPARE(window.Messages().size(), 1);
    QVERIFY(QFile::exists(QString::fromStdString(home / "Nebula/t12(Nebula).txt")));
  }

  void UnwritableBattleLogIsShownAndTheTableSaved() {
    Home home;
    // A folder under the log's name makes it impossible to open as a file, whatever rights the
    // user running the test has.
    QVERIFY(QDir().mkpath(QString::fromStdString(home / "tumult1.sqlite")));
    Window window;
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    QCOMPARE(window.Messages().size(), 1);
    QVERIFY2(window.Messages().first().startsWith(
                 QString::fromStdString("Unable to write to " + (home / "tumult1.sqlite") + ": ")),
             qPrintable(window.Messages().first()));
    // A failure of the log must not cost the user the table, which is saved all the same.
    QVERIFY(QFile::exists(QString::fromStdString(home / "Nebula/t12(Nebula).txt")));
    QVERIFY(!window.Form().CommandRunning());
  }

  void UnusableMergeFolderIsShownAndTheBatchRunGoesOn() {
    Home home;
    // A plain file holds the name JoinRep, so the folder can't be made at start.
    WriteFileWhole(home / "JoinRep", "a file where the folder should be");
    WriteFileWhole(home / "tumult1.txt", "Date=x\r\n");
    WriteFileWhole(home / "tumult1.ini", "[INFO]\r\nGame=Old\r\nNumTurn=3\r\n");
    const std::string copy = home / "copy.txt";
    Window window({kNebula, copy});
    QTRY_VERIFY(!window.Messages().isEmpty());
    QVERIFY(window.Messages().first().contains(QStringLiteral("JoinRep")));
    QTRY_VERIFY_WITH_TIMEOUT(window.Form().StartupDone(), 20000);
    const std::string table = ReadFileBytes(home / "Nebula/t12(Nebula).txt");
    QCOMPARE(ReadFileBytes(copy), table);
    QCOMPARE(window.Table(), AsShown(table));
    // Turn 12 has replaced the 3 kept from the earlier run: the error about the folder stops
    // neither the batch run nor the update of the fields.
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
  }

  void RosterPastTheLimitIsRefusedWithTheCommandLinesMessage() {
    Home home;
    WriteFileWhole(home / "huge.rep", RosterPastTheLimit());
    Window window({home / "huge.rep"});
    QTRY_VERIFY_WITH_TIMEOUT(window.Form().StartupDone(), 20000);
    QCOMPARE(window.Messages(), QStringList{QString::fromStdString(TooManyRacesMessage(10001))});
    // Not even the game's folder may exist: the refusal has to come before anything is saved for
    // that game.
    QVERIFY2(!QFile::exists(QString::fromStdString(home / "Huge")), "no table written");
  }

  void LastTableTooLargeToShowIsLeftAtStart() {
    Home home;
    QFile last(QString::fromStdString(home / "tumult1.txt"));
    QVERIFY(last.open(QIODevice::WriteOnly));
    // 65 << 20 is 68157440 bytes, or 65 MiB. Setting the size writes no data, so the file is large
    // by its length alone, which is enough for the window to turn it down.
    QVERIFY(last.resize(qint64{65} << 20));  // sparse: no disk spent
    last.close();
    Window window;
    QTRY_COMPARE(window.Messages().size(), 1);
    QVERIFY2(window.Messages().first().contains(QStringLiteral("слишком велика, чтобы показать")),
             qPrintable(window.Messages().first()));
    QCOMPARE(window.Table(), QString());
    // The timer must still be running: a last table that can't be shown is reported but doesn't
    // break off the start.
    QVERIFY(window.Get<QTimer>("Timer1")->isActive());
  }

  void ClosingIsNeverRefused() {
    Home home;
    Window window;
    // close() returns false when the window's close handler ignores the event, so this checks the
    // answer as well as the result.
    QVERIFY(window.Form().close());
    QVERIFY(!window.Form().isVisible());
  }
};

// Makes the QApplication that widgets need and runs the private slots in the order they are
// declared. The moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
