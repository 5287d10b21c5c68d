// SPDX-License-Identifier: GPL-3.0-or-later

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
#include <sys/stat.h>
#include <unistd.h>

using namespace tumult;

namespace {

// True when some process holds the lock on path; the probe itself keeps nothing.
bool LockHeld(const QString& path) {
  // Without O_CREAT a missing file counts as not locked, and the probe does not create it.
  const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  // LOCK_NB makes flock return at once instead of waiting for the holder. If the probe does get
  // the lock, the close below gives it back.
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

}  // namespace

// Real copies of the program run as child processes, while CheckSingleInstance is asked from
// within the test's own process. The tests share the folders and the environment set in
// initTestCase, so a test that changes a variable has to restore it.
class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid() && home_.isValid());
    // Locks of this test stay apart from any copy the user is running.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    // Child processes inherit these variables, so the started copies use the same temporary
    // folders as the test.
    qputenv("TUMULT1_HOME", QFile::encodeName(home_.path()));
    qputenv("HOME", QFile::encodeName(user_home_.path()));
    // With this unset, the fallback lock folder is the .cache of the HOME set above.
    qunsetenv("XDG_CACHE_HOME");
  }

  void cleanup() {
    // This also runs after a test that failed half-way, so no copy lives on holding a lock that
    // the next test needs.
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
  }

  // Without a usable $XDG_RUNTIME_DIR the lock goes to a private folder of the user's own, never
  // to a shared one where another user could plant or hold it.
  void LockFolderWithoutAUsableRuntimeFolder() {
    const QString private_lock = user_home_.filePath(QStringLiteral(".cache/tumult1/tumult1.lock"));
    QTemporaryDir shared, foreign;
    // Qt's permission flags take one hexadecimal digit each for owner, user, group and others, so
    // 0x7777 is mode 0777.
    QVERIFY(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    // Giving a folder to another user needs the privilege to change file owners; without it the
    // test stops here.
    QVERIFY(chown(QFile::encodeName(foreign.path()).constData(), 65534, 65534) == 0);
    const struct {
      const char* name;
      QByteArray runtime;  // empty: unset
    } cases[] = {
        {"unset", QByteArray()},
        {"missing", QFile::encodeName(runtime_.filePath(QStringLiteral("missing")))},
        {"relative", "run/user"},
        {"writable by all", QFile::encodeName(shared.path())},
        {"another user's", QFile::encodeName(foreign.path())},
    };
    for (const auto& c : cases) {
      if (c.runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
      } else {
        qputenv("XDG_RUNTIME_DIR", c.runtime);
      }
      QString problem;
      const QString path = SingleInstanceLockPath(QStringLiteral("tumult1"), &problem);
      // Restored before the checks, because a failing QVERIFY2 leaves the function at once and the
      // later tests would inherit the bad value.
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
      QVERIFY2(path == private_lock, c.name);
      QVERIFY2(problem.isEmpty(), c.name);
    }
    struct stat info;
    // lstat does not follow a symbolic link, so the mode is that of the entry itself. The mask
    // below drops the file type bits and leaves the permissions.
    QCOMPARE(lstat(QFile::encodeName(user_home_.filePath(QStringLiteral(".cache/tumult1"))), &info),
             0);
    QCOMPARE(info.st_mode & 0777, 0700u);
  }

  void PrivateFolderThatOthersCanWriteRefusesWithTheReason() {
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cache/tumult1")));
    const QString folder = home.filePath(QStringLiteral(".cache/tumult1"));
    // 0x7770 is mode 0770: write permission for the group alone, with none for others, is already
    // enough to refuse.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7770)));
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    QString problem;
    const QString path = SingleInstanceLockPath(QStringLiteral("tumult1"), &problem);
    // Asked while the environment still points at the bad folder, so the refusal has the same
    // cause as the empty path above.
    const bool may_run = CheckSingleInstance(false, QStringLiteral("/opt/x/tumult1"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    qputenv("HOME", QFile::encodeName(user_home_.path()));
    QVERIFY(path.isEmpty());
    QCOMPARE(problem,
             folder + QString::fromUtf8(u8": в эту папку могут писать другие пользователи"));
    QVERIFY(!may_run);
    QCOMPARE(LockFailedMessage(problem),
             QString::fromUtf8(u8"Ошибка выделения памяти\n") + problem);
  }

  void OneRunningCopyPerExecutableName() {
    const QString exe = QStringLiteral(TUMULT1_EXE);
    const QString lock = SingleInstanceLockPath(QStringLiteral("tumult1"));
    Start(exe);
    // A started process has not necessarily taken its lock yet, so the lock itself is polled, for
    // up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(lock), 20000);

    QVERIFY2(!CheckSingleInstance(false, exe), "the same executable is refused");
    // No file exists at this path: the answer depends on the file name, not on the folder or on
    // what is there.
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

    // SIGKILL leaves the program no chance to tidy up. The kernel drops the lock with the process,
    // so the file stays behind unlocked and the next copy can start.
    kill(static_cast<pid_t>(processes_.front()->processId()), SIGKILL);
    QVERIFY(processes_.front()->waitForFinished(10000));
    QVERIFY2(QFile::exists(lock), "the lock file is never deleted");
    QVERIFY(!LockHeld(lock));
    QProcess& next = Start(exe);
    QTRY_VERIFY_WITH_TIMEOUT(LockHeld(lock), 20000);
    QCOMPARE(next.state(), QProcess::Running);
  }

  void UnopenableLockFileRefuses() {
    // A folder squats on the lock file's name.
    QVERIFY(QDir(runtime_.path()).mkpath(QStringLiteral("tumult1-squatted.lock")));
    // The lock name comes from the last part of this path, and a folder of that name cannot be
    // opened for writing.
    QVERIFY(!CheckSingleInstance(false, QStringLiteral("/opt/x/tumult1-squatted")));
  }

 private:
  // Starts program and keeps it in processes_ for cleanup to end. The vector holds pointers, so
  // the returned reference stays valid when later starts make it grow, until cleanup clears it. A
  // failed start ends the whole test program through qFatal.
  QProcess& Start(const QString& program) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted(10000)) qFatal("cannot start %s", qPrintable(program));
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  // In order: the runtime folder, the program folder, a place for copies of the executable, and
  // the user's home. They are declared before processes_, so they are destroyed after it.
  QTemporaryDir runtime_, home_, other_, user_home_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
