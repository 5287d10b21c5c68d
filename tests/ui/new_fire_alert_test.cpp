// SPDX-License-Identifier: GPL-3.0-or-later

// Someone turns on the player: a run whose table shows a race newly firing on the report's
// owner says so first in the bottom line, in red, and tells the desktop; the window setting
// turns it off. The desktop is told through the freedesktop notification service, here a fake
// one on a session bus of the test's own.

#include "tests/support/war_table_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/desktop_notifier.h"
#include "ui/notice_line.h"
#include "ui/user_settings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace tumult {

namespace {

// What the window asked the desktop to show.
struct Told {
  // Notify appends to both lists at once, so entry i of each belongs to the same notification.
  QStringList summaries, bodies;
};

// The window takes its notifier as a unique_ptr, so the record is kept outside it, in a Told that
// the test owns and reads after the run. Notify writes through the reference, so that Told has to
// be alive whenever the window notifies.
class RecordingNotifier : public DesktopNotifier {
 public:
  explicit RecordingNotifier(Told& told) : told_(told) {}
  void Notify(const QString& summary, const QString& body) override {
    told_.summaries << summary;
    told_.bodies << body;
  }

 private:
  Told& told_;
};

// Turn 11 of Nebula saved in the program folder, nobody at war: in turn 12 (the sample report,
// owner Vega) Lyra's fire on Vega is new.
void SaveQuietTurn11(const Home& home) {
  // Each row pairs a race's name in CP1251 with eight '-', one for each of the eight names below.
  // Adding a name to the list means lengthening the string as well.
  std::vector<SavedRow> rows;
  for (const char8_t* name :
       {u8"Altair", u8"Deneb", u8"Lyra", u8"Vega", u8"Zeta", u8"Кентавры", u8"Орки", u8"Ящеры"})
    rows.push_back({Utf8ToCp1251(reinterpret_cast<const char*>(name)), std::string(8, '-')});
  // The folder comes first because the file is written inside it. The game and the turn appear in
  // the path as well as in the table's own lines, so the three must agree.
  std::filesystem::create_directories(home / "Nebula");
  WriteFileWhole(home / "Nebula/t11(Nebula).txt", FileText(WarTableLines({"Nebula", 11, rows})));
}

// The contrast ratio of two colours (WCAG 2).
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Undoes the sRGB curve of one channel, given from 0 to 1: the lowest values lie on a straight
    // line, the rest on a power curve. 0 stays 0 and 1 stays 1.
    const auto channel = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour is always divided by the darker, so the order of a and b does not matter
  // and the result is never below 1. Adding 0.05 keeps black from dividing by zero: white on black
  // gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// A notification service of the test: Notify's arguments recorded.
class FakeNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  // One string for each call, its eight arguments joined by '|', so a test can compare a whole
  // call at once.
  QStringList calls;

 public slots:
  // QtDBus matches an incoming call to a slot by its parameter types, here the D-Bus signature
  // susssasa{sv}i. Changing a type or the order would keep the call from arriving.
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints,
              int timeout) {
    // Of the actions and hints just the number is kept, so a call with neither reads 0|0 at that
    // place.
    calls << QStringList{app,
                         QString::number(replaces),
                         icon,
                         summary,
                         body,
                         QString::number(actions.size()),
                         QString::number(hints.size()),
                         QString::number(timeout)}
                 .join(QLatin1Char('|'));
    return 1;
  }
};

// The first two tests run the whole window with a recording notifier in place of the desktop; the
// last one leaves the window out and drives FreedesktopNotifier over a real bus.
class NewFireAlertTest : public QObject {
  Q_OBJECT

 private slots:
  void ANewEnemyIsToldFirstInRedAndToTheDesktop() {
    Home home;
    // The earlier turn has to be on disk before the button is clicked, since without it no alert
    // is given, as the next test shows.
    SaveQuietTurn11(home);
    Window window;
    Told told;
    window.Form().SetDesktopNotifier(std::make_unique<RecordingNotifier>(told));
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();

    const QString alert = U(u8"Новый огонь по вашей расе «Vega»: Lyra");
    auto* notice = window.Get<NoticeLine>("Notice");
    QVERIFY2(notice->text().startsWith(alert), qPrintable(notice->text()));
    // The marked length ends with the alert's own sentence, so whatever follows it in the line is
    // not part of the alert.
    QCOMPARE(notice->AlertLength(), alert.size());
    QCOMPARE(notice->AlertColour(), QColor(0xb0, 0x00, 0x00));
    // 4.5 is the WCAG AA minimum for text of normal size. It is measured against the label's
    // actual background, so it also depends on the palette in use.
    QVERIFY(Contrast(notice->AlertColour(), notice->palette().color(notice->backgroundRole())) >=
            4.5);
    QCOMPARE(notice->toolTip().split(QLatin1Char('\n')).first(), alert);
    QCOMPARE(told.summaries, QStringList{U(u8"Новый огонь по вашей расе «Vega»")});
    QCOMPARE(told.bodies, QStringList{U(u8"Nebula, ход 12: Lyra")});

    // Under a dark palette the red is one that reads on it.
    QPalette dark = notice->palette();
    // The palette changes on the label alone and before the second run, so the colour read
    // afterwards has to have followed the new background.
    dark.setColor(notice->backgroundRole(), QColor(0x2b, 0x2b, 0x2b));
    notice->setPalette(dark);
    window.Answer(kNebula);
    window.Get<QToolButton>("SpeedButton1")->click();
    QCOMPARE(notice->AlertColour(), QColor(0xff, 0x7b, 0x7b));
    QVERIFY(Contrast(notice->AlertColour(), QColor(0x2b, 0x2b, 0x2b)) >= 4.5);
    // Processing the same report again tells the desktop again: a repeated alert is not held back.
    QCOMPARE(told.summaries.size(), 2);
  }

  void NoAlertWithoutAnEarlierTurnOrWhenTurnedOff() {
    // Each pass has one reason for silence: first no earlier table with the setting untouched,
    // then an earlier table with the setting off.
    for (const bool turned_off : {false, true}) {
      Home home;
      if (turned_off) {
        SaveQuietTurn11(home);
        // QSettings writes its pending change when it is destroyed, at the end of this block, so
        // the value is in the file before the window is built.
        QSettings settings(UserSettingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("alerts/new_fire"), false);
      }
      Window window;
      Told told;
      window.Form().SetDesktopNotifier(std::make_unique<RecordingNotifier>(told));
      window.Answer(kNebula);
      window.Get<QToolButton>("SpeedButton1")->click();
      auto* notice = window.Get<NoticeLine>("Notice");
      QVERIFY2(!notice->text().contains(U(u8"Новый огонь")), qPrintable(notice->text()));
      QCOMPARE(notice->AlertLength(), 0);
      QVERIFY(told.summaries.isEmpty());
    }
  }

  void TheDesktopServiceIsCalledWithoutWaiting() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
      QSKIP("no dbus-daemon");
    QProcess daemon;
    // With --nofork the daemon stays this QProcess's own child, so the kill at the end reaches it.
    // The printed address is the one line read back below.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    QVERIFY(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
      // Two named connections to one bus stand for two programs. The braces end their
      // QDBusConnection objects before the names are disconnected below.
      QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
      QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("client"));
      QVERIFY(service.isConnected() && client.isConnected());
      FreedesktopNotifier notifier(client);

      // No service runs: nothing happens, and nothing waits.
      notifier.Notify(QStringLiteral("s"), QStringLiteral("b"));

      FakeNotifications fake;
      // The object is registered before the name, so whoever finds the service on the bus also
      // finds the object to call.
      QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                     QDBusConnection::ExportAllSlots));
      QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
      QElapsedTimer clock;
      clock.start();
      notifier.Notify(U(u8"Новый огонь по вашей расе «Vega»"), U(u8"Nebula, ход 12: Lyra"));
      QVERIFY(clock.elapsed() < 1000);
      // The fake lives in this same thread and its slot runs when the event loop turns. No call
      // recorded yet shows that Notify came back without an answer; QTRY_COMPARE then turns the
      // loop until the call arrives.
      QVERIFY2(fake.calls.isEmpty(), "the call returned before the service answered");
      QTRY_COMPARE(fake.calls.size(), 1);
      QCOMPARE(
          fake.calls.first(),
          U(u8"Tumultor|0|tumult1|Новый огонь по вашей расе «Vega»|Nebula, ход 12: Lyra|0|0|-1"));
      // Turns the event loop a little longer, so that a late delivery of the first call would
      // still be counted.
      QTest::qWait(100);
      QVERIFY2(fake.calls.size() == 1, "the call made before the service ran is not delivered");

      // No connection was ever opened under this name, so the object is an unconnected one.
      FreedesktopNotifier unconnected(QDBusConnection(QStringLiteral("none")));
      unconnected.Notify(QStringLiteral("s"), QStringLiteral("b"));  // no bus: nothing
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    daemon.kill();
    daemon.waitForFinished();
  }
};

}  // namespace tumult

QTEST_MAIN(tumult::NewFireAlertTest)
#include "new_fire_alert_test.moc"
