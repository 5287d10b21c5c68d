#include "app/desktop/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// True when some process holds the lock on path; the probe itself keeps nothing.
bool LockHeld(const QString& path) {
  const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid() && home_.isValid());
    // Locks of this test stay apart from any copy the user is running.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    qputenv("TUMULT1_HOME", QFile::encodeName(home_.path()));
  }

  void cleanup() {
    for (auto& process : processes_) {
      process->kill();
      process->waitForFinished(10000);
    }
    processes_.clear();
  }

  void MessagesNameTheExecutable() {
    QCOMPARE(AlreadyRunningMessage(QStringLiteral("tumult1")),
             QString::fromUtf8(u8"Одна копия приложения : \"tumult1\" - уже работает"));
    QCOMPARE(AlreadyRunningMessage(QStringLiteral("tumult1.exe")),
             QString::fromUtf8(u8"Одна копия приложения : \"tumult1.exe\" - уже работает"));
    QCOMPARE(LockFailedMessage(), QString::fromUtf8(u8"Ошибка выделения памяти"));
  }

  void LockFileIsNamedAfterTheExecutable() {
    QCOMPARE(SingleInstanceLockPath(QStringLiteral("tumult1")),
             runtime_.filePath(QStringLiteral("tumult1.lock")));
    qunsetenv("XDG_RUNTIME_DIR");
    const QString without_runtime = SingleInstanceLockPath(QStringLiteral("tumult1"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QCOMPARE(without_runtime,
             QDir(QDir::tempPath()).filePath(QStringLiteral("tumult1-%1.lock").arg(getuid())));
  }

  void OneRunningCopyPerExecutableName() {
    const QString exe = QStringLiteral(TUMULT1_EXE);
    const QString lock = SingleInstanceLockPath(QStringLiteral("tumult1"));
    Start(exe);
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(lock), 20000);

    QVERIFY2(!CheckSingleInstance(false, exe), "the same executable is refused");
    QVERIFY2(!CheckSingleInstance(false, other_.filePath(QStringLiteral("tumult1"))),
             "the same file name in another folder is refused");

    const QString renamed = other_.filePath(QStringLiteral("tumult1-copy"));
    QVERIFY(QFile::copy(exe, renamed));
    QVERIFY(QFile::setPermissions(renamed, QFile::permissions(exe)));
    QProcess& beside = Start(renamed);
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(SingleInstanceLockPath(QStringLiteral("tumult1-copy"))),
                             20000);
    QCOMPARE(beside.state(), QProcess::Running);
    QCOMPARE(processes_.front()->state(), QProcess::Running);

    kill(static_cast<pid_t>(processes_.front()->processId()), SIGKILL);
    QVERIFY(processes_.front()->waitForFinished(10000));
    QVERIFY2(QFile::exists(lock), "the lock file is never deleted");
    QVERIFY(!LockHeld(lock));
    QProcess& next = Start(exe);
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(lock), 20000);
    QCOMPARE(next.state(), QProcess::Running);
  }

  void UnopenableLockFileRefuses() {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.filePath(QStringLiteral("missing"))));
    const bool may_run = CheckSingleInstance(false, QStringLiteral("/opt/x/tumult1"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QVERIFY(!may_run);
  }

 private:
  QProcess& Start(const QString& program) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted(10000)) qFatal("cannot start %s", qPrintable(program));
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  QTemporaryDir runtime_, home_, other_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
