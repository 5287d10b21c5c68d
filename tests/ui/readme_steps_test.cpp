// SPDX-License-Identifier: GPL-3.0-or-later

// README's "Things to try", followed in order from a fresh program folder prepared as ./run
// prepares it: every step works, also those that come after a comparison.

#include "lib/cp1251.h"
#include "lib/files.h"
#include "tests/ui/window_fixture.h"
#include "ui/about.h"
#include "ui/main_window.h"
#include "ui/table_pages.h"
#include "ui/view_colours.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <string>

using namespace tumult;

namespace {

// tumult1-cli with args in the program folder home; its exit status, or -1.
int Cli(const Home& home, QStringList args) {
  args.prepend(QString::fromStdString(home.Folder()));
  args.prepend(QStringLiteral("--app-dir"));
  QProcess cli;
  cli.start(QStringLiteral(TUMULT1_CLI), args);
  if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit) return -1;
  return cli.exitCode();
}

}  // namespace

class ReadmeStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void StepsInOrder() {
    Home home;
    // ./run: the game Sirius imported, its turns 9 and 10 left out; two tables written with
    // tumult1-cli, the merge samples in the merge folder.
    const std::string sirius = home / "sirius-reports";
    QCOMPARE(QProcess::execute(QStringLiteral("python3"),
                               {QString::fromStdString(kSamples + "generate.py"),
                                QStringLiteral("--game-history"), QString::fromStdString(sirius)}),
             0);
    for (const char* gap : {"/sirius_t09.rep", "/sirius_t10.rep"})
      QVERIFY(QFile::remove(QString::fromStdString(sirius + gap)));
    QCOMPARE(Cli(home, {QStringLiteral("import"), QString::fromStdString(sirius)}), 0);
    QCOMPARE(Cli(home, {QStringLiteral("table"),
                        QString::fromStdString(kSamples + "turns/draco_t7.rep")}),
             0);
    QCOMPARE(Cli(home, {QStringLiteral("table"), QString::fromStdString(kNebula)}), 0);
    QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep")));
    for (const QString& name : QDir(QString::fromStdString(kSamples + "merge"))
                                   .entryList({QStringLiteral("*.rep")}, QDir::Files))
      CopySample(kSamples + "merge/" + name.toStdString(), home / "JoinRep/" + name.toStdString());

    Window window;
    QTRY_VERIFY(window.Form().StartupDone());
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(home / "Nebula/t12(Nebula).txt")));
    QCOMPARE(window.Get<QLineEdit>("EditGame")->text(), QStringLiteral("Nebula"));

    // The process button: turns/draco_t8.rep for the table of Draco's turn 8.
    window.Answer(kSamples + "turns/draco_t8.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    const std::string eight = home / "Draco/t8(Draco).txt";
    QVERIFY(FileExists(eight));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(eight)));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 8);

    // The comparison button: its dialog opens in Draco/ with t8(Draco).txt selected.
    auto* dialog = window.Get<QFileDialog>("OD1");
    QString folder_seen;
    QStringList selected_seen;
    window.OnDialog([&] {
      folder_seen = dialog->directory().absolutePath();
      selected_seen = dialog->selectedFiles();
    });
    window.Answer(eight);
    window.Get<QToolButton>("SpeedButton3")->click();
    window.OnDialog(nullptr);
    const QString game_folder = QString::fromStdString(home / "Draco");
    QCOMPARE(folder_seen, game_folder);
    QCOMPARE(selected_seen, QStringList{game_folder + QStringLiteral("/t8(Draco).txt")});
    const std::string difference = home / "Draco/t7_8(Draco).txt";
    QVERIFY(FileExists(difference));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(difference)));
    QVERIFY(window.Table().contains(QStringLiteral("Different between turns : 8 and 7")));
    QVERIFY(window.Messages().isEmpty());

    // "Объединить отчеты" and the process button: the Cygnus reports of turn 5 in one table,
    // corvus_t4.rep passed over, greyed, and the bottom line says why.
    window.Get<QCheckBox>("CheckBox1")->click();
    auto* list = window.Get<QListWidget>("ListRep");
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 4);
    window.Get<QToolButton>("SpeedButton1")->click();
    const std::string cygnus = home / "Cygnus/t5(Cygnus).txt";
    QVERIFY(FileExists(cygnus));
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(cygnus)));
    const QList<QListWidgetItem*> corvus =
        list->findItems(QStringLiteral("corvus_t4.rep"), Qt::MatchExactly);
    QCOMPARE(corvus.size(), 1);
    // Greyed: in italics, in a colour other than the list's text, yet readable on its base.
    QVERIFY(corvus.front()->font().italic());
    QVERIFY(corvus.front()->foreground().color() != list->palette().color(QPalette::Text));
    QVERIFY(ContrastRatio(corvus.front()->foreground().color(),
                          list->palette().color(QPalette::Base)) >= kReadableContrast);
    QVERIFY(window.Get<QLabel>("Notice")->text().startsWith(
        QStringLiteral("corvus_t4.rep passed over: ")));
    QVERIFY(window.Messages().isEmpty());

    // "Отчет" and "Расы" for the report last read; "Граф", "История" and "Новости" for the
    // table shown.
    auto* pages = window.Get<QTabWidget>("TN1");
    pages->setCurrentIndex(1);
    QVERIFY(window.Rows("fReport") > 0);
    pages->setCurrentIndex(2);
    QCOMPARE(window.Rows("ListRaces"), 5);
    QTRY_VERIFY(window.Form().Pages().HasTable());
    QCOMPARE(window.Form().Pages().Picture().game, std::string("Cygnus"));
    QCOMPARE(window.Form().Pages().Picture().turn, 5);
    for (int page = 3; page < pages->count(); ++page) pages->setCurrentIndex(page);
    pages->setCurrentIndex(0);

    // The "i" button for the About box.
    TAboutBox about;
    window.Form().SetAboutBox(&about);
    bool shown = false;
    QTimer::singleShot(0, &about, [&] {
      shown = about.isVisible();
      about.accept();
    });
    window.Get<QToolButton>("SpeedButton2")->click();
    QVERIFY(shown);
    QVERIFY(window.Messages().isEmpty());

    // "Объединить отчеты" off, sirius_t14.rep processed: a game of twelve turns, whose
    // strength the command line tells.
    window.Get<QCheckBox>("CheckBox1")->click();
    window.Answer(sirius + "/sirius_t14.rep");
    window.Get<QToolButton>("SpeedButton1")->click();
    const std::string fourteen = home / "Sirius/t14(Sirius).txt";
    QCOMPARE(window.Table(), AsShown(ReadFileBytes(fourteen)));
    QCOMPARE(window.Get<QSpinBox>("SETurn")->value(), 14);
    QVERIFY(window.Messages().isEmpty());
    QCOMPARE(Cli(home, {QStringLiteral("strength"), QStringLiteral("Sirius")}), 0);
  }
};

QTEST_MAIN(ReadmeStepsTest)
#include "readme_steps_test.moc"
