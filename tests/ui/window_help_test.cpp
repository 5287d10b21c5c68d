// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "tests/ui/window_fixture.h"
#include "ui/about.h"
#include "ui/report_view.h"
#include "ui/user_settings.h"
#include "ui/view_colours.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <string>

using namespace tumult;

namespace {

// Receives the addresses the window hands to the desktop.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Kept in order of arrival, so a test can compare the whole list and see which click opened
  // what.
  QList<QUrl> urls;

 public slots:
  // QDesktopServices finds this slot by its name, given as the text "Open", so a rename here
  // compiles but breaks the handler at run time.
  void Open(const QUrl& url) { urls << url; }
};

// Merge folder entries: the Cygnus reports of turn 5 and one of turn 4.
void PutMergeSamples(const Home& home) {
  // A failing QVERIFY returns from this helper alone, not from the test that called it. The test
  // goes on with the files missing, though it is already marked as failed.
  QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep")));
  for (const char* name : {"aquila.rep", "borea.rep", "corvus_t4.rep", "dorado.rep"})
    CopySample(kSamples + "merge/" + name, home / "JoinRep/" + name);
}

// Reads the label at the moment of the call, so it has to be called again after each run. Get ends
// the program if the label is missing, so there is no null to handle.
QString Notice(Window& window) { return window.Get<QLabel>("Notice")->text(); }

// Tests that look at focus call this first: a widget in an inactive window does not report having
// focus, even after setFocus.
void Activate(Window& window) {
  window.Form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window.Form()));
}

}  // namespace

// Each private slot is a test of its own, run in the order written. Home is built before Window so
// that the environment variables are set when the form is made, and it is destroyed after Window,
// so the folders outlast the form that uses them.
class WindowHelpTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected text comes from the report file, read apart from the view, so the view's own
  // lines are not checked against themselves.
  void ReportViewSelectsRangesAndCopiesThem() {
    Home home;
    Window window;
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    // The report page is brought to the front before any row is clicked, since the clicks below
    // need rows laid out on the screen.
    window.Get<QTabWidget>("TN1")->setCurrentIndex(1);
    auto* view = window.Get<ReportView>("fReport");
    LineList report;
    report.LoadFromFile(kNebula);
    // Each row is expected with a newline after it, the last one too, so a copy of several rows is
    // these strings joined with nothing between them.
    const auto line = [&report](int row) {
      return QString::fromStdString(Cp1251ToUtf8(report.Get(row))) + QLatin1Char('\n');
    };
    // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not
    // to the view. Nothing scrolls here: the row asked for has to be in sight.
    const auto click = [view](int row, Qt::KeyboardModifiers modifiers) {
      const QRect place = view->visualRect(view->model()->index(row, 0));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, place.center());
    };
    // The clipboard is emptied first, or a key that copied nothing would pass on the text of an
    // earlier copy.
    const auto copied = [view] {
      QApplication::clipboard()->clear();
      QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
      return QApplication::clipboard()->text();
    };

    click(2, Qt::NoModifier);
    // The plain click on row 2 set the anchor, Shift extends from it to row 4, and Ctrl then adds
    // row 7 alone. Rows 2, 3, 4 and 7 are copied, and 5 and 6 are not.
    click(4, Qt::ShiftModifier);
    click(7, Qt::ControlModifier);
    QCOMPARE(copied(), line(2) + line(3) + line(4) + line(7));

    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QString all;
    for (std::size_t row = 0; row < report.Count(); ++row) all += line(static_cast<int>(row));
    QCOMPARE(copied(), all);
  }

  void ReportViewCopiesAllOfTwoMillionLines() {
    Home home;
    Window window;
    // A reference to the window's own lines: appending to it fills the report without making a
    // file of two million lines.
    LineList& report = window.Form().WorkingViews().ReportView();
    constexpr int kLines = 2000000;
    for (int row = 0; row < kLines; ++row) report.Append(row % 2 == 0 ? "even line" : "odd");
    window.Get<QTabWidget>("TN1")->setCurrentIndex(1);
    auto* view = window.Get<ReportView>("fReport");
    QCOMPARE(view->model()->rowCount(), kLines);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->selectionModel()->selection().size(), 1);  // one range, not 2 million rows
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QString text = QApplication::clipboard()->text();
    // One newline per row, the last row included, so the count of newlines equals the count of
    // rows.
    QCOMPARE(text.count(QLatin1Char('\n')), kLines);
    QVERIFY(text.startsWith(QStringLiteral("even line\nodd\n")));
  }

  void FailedComparisonGivesItsReasonBelowTheMessage() {
    Home home;
    WriteFileWhole(home / "notes.txt", "just notes\r\n");
    Window window;
    // An empty hook takes away the recorder that Window installed, so the message comes up as a
    // real QMessageBox whose two texts can be read.
    window.Form().WorkingViews().SetMessageHook({});
    QString text, detail;
    QTimer poll;
    // The box is modal, so click() below does not return until it is closed. The timer goes on
    // firing in the box's own event loop, where it reads the texts and accepts the box. It repeats
    // because the box may not be up yet at the first tick.
    connect(&poll, &QTimer::timeout, &window.Form(), [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        detail = box->informativeText();
        box->accept();
      }
    });
    // Started before the click, as nothing after the click runs while the box is open.
    poll.start(20);
    window.Answer(home / "notes.txt");
    window.Get<QToolButton>("SpeedButton3")->click();
    QCOMPARE(text, U(u8"Error!  Что-то было НЕ очень-то и хорошо  :)"));
    QCOMPARE(detail, QStringLiteral("notes.txt is no war table"));
  }

  void SilentRunsLeaveANoticeAndNoBox() {
    const struct {
      const char* name;
      bool merge;
      std::string put;      // a file put in the merge folder, or with no merge the one chosen
      bool names_the_path;  // the notice starts with the program folder
      const char* notice;
    } cases[] = {
        {"no report", false, "notes.txt", true,
         "notes.txt is no turn report: no war table written"},
        {"empty merge folder", true, "", true,
         "JoinRep/ holds no file matching *.*: no war table written"},
        {"first merge file no report", true, "0.txt", false,
         "0.txt, the first file, is no turn report: no war table written"},
    };
    for (const auto& c : cases) {
      Home home;
      QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep")));
      // With an empty put this is the merge folder itself and no file is written. With "0.txt" and
      // merge set it is JoinRep/0.txt under the program folder.
      const std::string put = home / ((c.merge ? "JoinRep/" : "") + c.put);
      if (!c.put.empty()) WriteFileWhole(put, "just notes\r\n");
      Window window;
      if (c.merge) window.Get<QCheckBox>("CheckBox1")->click();
      window.Answer(put);
      window.Get<QToolButton>("SpeedButton1")->click();
      // Folder() ends in a slash, so it joins straight onto the notice: a program folder /tmp/h
      // gives "/tmp/h/notes.txt is no turn report: ...".
      QCOMPARE(Notice(window),
               QString::fromStdString((c.names_the_path ? home.Folder() : "") + c.notice));
      QVERIFY2(window.Messages().isEmpty(), c.name);
    }
  }

  void MergeMarksThePassedOverFiles() {
    Home home;
    PutMergeSamples(home);
    Window window;
    window.Get<QCheckBox>("CheckBox1")->click();
    window.Get<QToolButton>("SpeedButton1")->click();
    QVERIFY(QFile::exists(QString::fromStdString(home / "Cygnus/t5(Cygnus).txt")));
    const QString why = QStringLiteral("game Cygnus turn 4, not Cygnus turn 5");
    // The notice is compared whole, so it also shows that no other file was passed over.
    QCOMPARE(Notice(window), QStringLiteral("corvus_t4.rep passed over: ") + why);
    auto* list = window.Get<QListWidget>("ListRep");
    // Every row is checked both ways: the passed-over file must carry the marks, and the others
    // must carry none, not even a tooltip.
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      const bool passed_over = item->text() == QStringLiteral("corvus_t4.rep");
      QCOMPARE(item->toolTip(), passed_over ? why : QString());
      // Greyed and in italics, and still readable on the list's base.
      QVERIFY2(item->font().italic() == passed_over, qPrintable(item->text()));
      const QColor text = list->palette().color(QPalette::Text);
      // An item given no foreground has a brush of style NoBrush, whose colour still reads as
      // black. The style is therefore asked first, or an unmarked item could look recoloured under
      // a theme with light text.
      QVERIFY2((item->foreground().style() != Qt::NoBrush && item->foreground().color() != text) ==
                   passed_over,
               qPrintable(item->text()));
      if (passed_over)
        QVERIFY(ContrastRatio(item->foreground().color(), list->palette().color(QPalette::Base)) >=
                kReadableContrast);
    }
    QVERIFY(window.Messages().isEmpty());
    QCOMPARE(window.Form().frameGeometry().width(), 522);  // the gauges of the run fit
    // The next run starts afresh.
    window.Get<QCheckBox>("CheckBox1")->click();
    // The click above turned the merge switch off again, so this run takes its report from the
    // dialog's answer and should leave the notice empty.
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    QCOMPARE(Notice(window), QString());
  }

  void ComparisonOpensAtTheTableJustSaved() {
    Home home;
    Window window;
    // The hook only stands in for the user's answer. The window still sets folder and selection on
    // this dialog, and that is what the test reads.
    auto* dialog = window.Get<QFileDialog>("OD1");
    window.Answer(kSamples + "turns/draco_t8.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    const QString before = dialog->directory().absolutePath();
    QString folder_seen;
    QStringList selected_seen;
    // Folder and selection are noted while the hook runs, because the window puts the dialog's own
    // folder back afterwards, as the last check confirms.
    window.OnDialog([&] {
      folder_seen = dialog->directory().absolutePath();
      selected_seen = dialog->selectedFiles();
    });
    // A null answer is a cancelled dialog: the test needs it to open, not to compare anything.
    window.Answer(std::nullopt);
    window.Get<QToolButton>("SpeedButton3")->click();
    const QString game_folder = QString::fromStdString(home / "Draco");
    QCOMPARE(folder_seen, game_folder);
    QCOMPARE(selected_seen, QStringList{game_folder + QStringLiteral("/t8(Draco).txt")});
    QCOMPARE(dialog->directory().absolutePath(), before);  // the process dialog's own folder
  }

  void MergeListTellsItsFolder() {
    Home home;
    PutMergeSamples(home);
    Window window;
    auto* list = window.Get<QListWidget>("ListRep");
    // The tip is the folder with its closing slash, two spaces and the file mask in brackets.
    QCOMPARE(list->toolTip(),
             QString::fromStdString(home / "JoinRep/") + QStringLiteral("  (*.*)"));
    window.Answer(kSamples + "turns/draco_t8.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    window.Answer(home / "Draco/t8(Draco).txt");
    window.Get<QToolButton>("SpeedButton3")->click();
    // After a comparison the merge switch lists the merge folder still, and the merge works.
    window.Get<QCheckBox>("CheckBox1")->click();
    QCOMPARE(list->toolTip(),
             QString::fromStdString(home / "JoinRep/") + QStringLiteral("  (*.*)"));
    QVERIFY(list->isVisible());
    // All four files are listed, the turn 4 report too: the list shows what lies in the folder,
    // before a run decides what to pass over.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), QStringLiteral("aquila.rep"));
    window.Get<QToolButton>("SpeedButton1")->click();
    QVERIFY(QFile::exists(QString::fromStdString(home / "Cygnus/t5(Cygnus).txt")));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 5);
    QCOMPARE(window.Messages().size(), 1);  // the comparison's box alone: no turn 7 is saved
  }

  // "Папка..." lists another merge folder, kept in window.ini for the next start; "Папка по
  // умолчанию" goes back to JoinRep/.
  void MergeFolderIsChosenOnTheList() {
    Home home;
    PutMergeSamples(home);
    const std::string other = home / "mail/";
    QVERIFY(QDir().mkpath(QString::fromStdString(other)));
    WriteFileWhole(other + "x.rep", "x");
    const QString joinrep_tip =
        QString::fromStdString(home / "JoinRep/") + QStringLiteral("  (*.*)");
    const QString other_tip = QString::fromStdString(other) + QStringLiteral("  (*.*)");
    {
      // The inner block closes this window at its end, so the window built in the next block, with
      // the same Home, acts as the next start of the program.
      Window window;
      window.Form().SetFolderDialogHook([] { return std::optional<std::string>(); });
      auto* list = window.Get<QListWidget>("ListRep");
      window.Get<QAction>("ChooseMergeFolder")->trigger();  // cancelled: nothing changes
      QCOMPARE(list->toolTip(), joinrep_tip);
      // The hook answers without a closing slash while the tip expected below has one, so the
      // window has to add it.
      window.Form().SetFolderDialogHook([&] { return std::optional<std::string>(home / "mail"); });
      window.Get<QAction>("ChooseMergeFolder")->trigger();
      QCOMPARE(list->toolTip(), other_tip);
      QCOMPARE(list->count(), 1);
      QCOMPARE(list->item(0)->text(), QStringLiteral("x.rep"));
    }
    // The choice belongs to the configuration folder. The program's own ini file must not come
    // into being because of it.
    QVERIFY(!QFile::exists(QString::fromStdString(home / "tumult1.ini")));
    QVERIFY(QFile::exists(home.ConfigFolder() + QStringLiteral("/tumult1/window.ini")));
    {
      Window window;
      auto* list = window.Get<QListWidget>("ListRep");
      QCOMPARE(list->toolTip(), other_tip);  // kept for the next start
      window.Get<QAction>("DefaultMergeFolder")->trigger();
      QCOMPARE(list->toolTip(), joinrep_tip);
      QCOMPARE(list->count(), 4);
    }
    // A third start shows that going back to the default folder is remembered as well, not just
    // applied to the list on screen.
    Window window;
    QCOMPARE(window.Get<QListWidget>("ListRep")->toolTip(), joinrep_tip);
  }

  void KeysRunTheCommandsAndSwitchPages() {
    Home home;
    Window window;
    TAboutBox about;
    window.Form().SetAboutBox(&about);
    Activate(window);
    QWidget* form = &window.Form();

    // No answer is queued, so each key opens the dialog and gets a cancel. The hook has noted the
    // selected filter by then, and the record grows: {1} after the first key, {1, 4} after the
    // second.
    QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(window.FiltersSeen(), QList<int>{1});
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(window.FiltersSeen(), (QList<int>{1, 4}));
    bool about_shown = false;
    // F1 below blocks until the box closes. The zero timer is set beforehand and fires once the
    // box runs its event loop, where it notes that the box is visible and accepts it.
    QTimer::singleShot(0, &about, [&] {
      about_shown = about.isVisible();
      about.accept();
    });
    QTest::keyClick(form, Qt::Key_F1);
    QVERIFY(about_shown);

    Activate(window);  // back from the box
    auto* pages = window.Get<QTabWidget>("TN1");
    for (const int page : {6, 2, 1, 0}) {
      // The digit keys have consecutive codes, so page 6 is Ctrl+7 and page 0 is Ctrl+1.
      QTest::keyClick(form, static_cast<Qt::Key>(Qt::Key_1 + page), Qt::ControlModifier);
      QCOMPARE(pages->currentIndex(), page);
    }
  }

  void CtrlCInTheTableCopiesItWholeWithoutASelection() {
    Home home;
    Window window;
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    auto* memo = window.Get<QPlainTextEdit>("Memo1");
    QApplication::clipboard()->clear();
    // A QPlainTextEdit copies nothing of its own accord when nothing is selected, so the text
    // found on the clipboard is the window's doing.
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    // Emptied again, or the button would pass on the text that the key has just left there.
    QApplication::clipboard()->clear();
    window.Get<QToolButton>("CopyButton")->click();
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
    // A selection is copied as it is.
    QTextCursor cursor = memo->textCursor();
    // The first call drops the anchor at 0 and the second moves only the position, which selects
    // the first four characters.
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText().left(4));
  }

  void EveryButtonHasANameAndAVisibleFocus() {
    Home home;
    Window window;
    Activate(window);
    // The search goes through all levels of children, so buttons inside other controls count too.
    // Hidden ones are passed over.
    for (QAbstractButton* button : window.Form().findChildren<QAbstractButton*>()) {
      if (!button->isVisible()) continue;
      QVERIFY2(!button->accessibleName().isEmpty() || !button->text().isEmpty(),
               qPrintable(button->objectName()));
    }
    for (const char* name :
         {"SpeedButton1", "SpeedButton2", "SpeedButton3", "CopyButton", "FolderButton"}) {
      auto* button = window.Get<QToolButton>(name);
      QVERIFY2(button->focusPolicy() & Qt::TabFocus, name);
      // Focus is moved away first, so the plain picture shows the button without it. Taken with
      // the focus already there, the two pictures would be equal.
      window.Get<QPlainTextEdit>("Memo1")->setFocus();
      const QImage plain = button->grab().toImage();
      // The focus is given as the Tab key would give it, the way a keyboard user reaches the
      // button.
      button->setFocus(Qt::TabFocusReason);
      QVERIFY2(button->hasFocus(), name);
      QVERIFY2(button->grab().toImage() != plain, name);
    }
  }

  void ZoomIsRememberedApartFromTheProgramSettings() {
    Home home;
    // Kept to the end, where the file has to match it byte for byte: the zoom must not be written
    // here.
    const std::string ini = "[INFO]\r\nGame=Old\r\nNumTurn=3\r\n";
    WriteFileWhole(home / "tumult1.ini", ini);
    {
      Window window;
      auto* memo = window.Get<QPlainTextEdit>("Memo1");
      QCOMPARE(memo->font().pointSize(), 8);
      // An angle of 240 is two notches of 120, so the size goes from 8 to 10, and Ctrl+Minus then
      // takes it to 9. The event is sent to the viewport, where a scroll area receives its wheel
      // events.
      QWheelEvent wheel(QPointF(5, 5), memo->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                        QPoint(0, 240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                        false);
      QApplication::sendEvent(memo->viewport(), &wheel);
      QCOMPARE(memo->font().pointSize(), 10);
      QTest::keyClick(memo, Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(memo->font().pointSize(), 9);
    }
    Window again;
    QCOMPARE(again.Get<QPlainTextEdit>("Memo1")->font().pointSize(), 9);
    // The slash is part of the comparison, so a neighbouring folder whose name merely begins the
    // same way does not count.
    QVERIFY(UserSettingsPath().startsWith(home.ConfigFolder() + QLatin1Char('/')));
    QVERIFY(QFile::exists(UserSettingsPath()));
    QCOMPARE(ReadFileBytes(home / "tumult1.ini"), ini);
  }

  void GameFolderOneClickAway() {
    Home home;
    UrlCatcher catcher;
    // From here on a file address opened through QDesktopServices goes to the catcher, and no file
    // manager starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    Window window;
    // Clicked before any report has run, the button opens the program folder. The second click,
    // after the Nebula run, opens that game's folder.
    window.Get<QToolButton>("FolderButton")->click();
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    window.Get<QToolButton>("FolderButton")->click();
    // The handler is removed before the comparison, since a failing QCOMPARE leaves the test at
    // once and would skip the removal.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(home.Folder())),
                                        QUrl::fromLocalFile(QString::fromStdString(
                                            GameFolderPath(home.Folder(), "Nebula")))}));
  }

  void LastReportsAreOfferedAgain() {
    Home home;
    {
      Window window;
      window.Answer(kSamples + "turns/draco_t7.rep");
      window.Get<QToolButton>("SpeedButton1")->click();
      window.Answer(kNebula);
      window.Get<QToolButton>("SpeedButton1")->click();
    }
    // The table is deleted so that finding it again below proves the menu entry really ran the
    // report.
    QVERIFY(QFile::remove(QString::fromStdString(home / "Nebula/t12(Nebula).txt")));
    Window window;
    auto* menu = window.Get<QMenu>("RecentMenu");
    // Stands in for opening the menu, which sends this signal before the entries are seen.
    emit menu->aboutToShow();
    QStringList shown;
    for (const QAction* action : menu->actions()) shown << action->text();
    // The import's entries first, a separator, then the last reports.
    QCOMPARE(
        shown,
        (QStringList{QString::fromUtf8(u8"Импорт..."), QString::fromUtf8(u8"Импорт папки..."),
                     QString(), QStringLiteral("nebula_t12.rep"), QStringLiteral("draco_t7.rep")}));
    // Entries 0 and 1 are the imports and 2 is the separator, so 3 is the report run last,
    // nebula_t12.rep.
    menu->actions().at(3)->trigger();
    QVERIFY(QFile::exists(QString::fromStdString(home / "Nebula/t12(Nebula).txt")));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 12);
  }

  void RosterInAFixedPitchFont() {
    Home home;
    Window window;
    // QFontInfo describes the font really in use, whereas QFont would give back what was asked
    // for.
    QVERIFY(QFontInfo(window.Get<QListView>("ListRaces")->font()).fixedPitch());
  }

  void FocusLeavesTheTurnFieldAfterABatch() {
    Home home;
    // The report is passed as a program argument, so no button is pressed: the window runs it by
    // itself as it starts.
    Window window({kNebula});
    Activate(window);
    // The startup work needs the event loop. This check keeps the loop turning and goes on as soon
    // as the work is done, or fails after 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window.Form().StartupDone(), 20000);
    QCOMPARE(QApplication::focusWidget(), window.Get<QPlainTextEdit>("Memo1"));
    QVERIFY(!window.Get<QSpinBox>("SETurn")->hasFocus());
  }
};

// Supplies main with a QApplication and runs the slots. The moc file is included below because the
// Q_OBJECT classes are declared in this source and not in a header.
QTEST_MAIN(WindowHelpTest)
#include "window_help_test.moc"
