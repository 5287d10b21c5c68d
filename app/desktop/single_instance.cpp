#include "app/desktop/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString SingleInstanceLockPath(const QString& base_name) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return QDir(runtime).filePath(base_name + QStringLiteral(".lock"));
  return QDir(QDir::tempPath())
      .filePath(base_name + QLatin1Char('-') + QString::number(getuid()) + QStringLiteral(".lock"));
}

QString AlreadyRunningMessage(const QString& file_name) {
  return QString::fromUtf8(u8"Одна копия приложения : \"") + file_name +
         QString::fromUtf8(u8"\" - уже работает");
}

QString LockFailedMessage() { return QString::fromUtf8(u8"Ошибка выделения памяти"); }

bool CheckSingleInstance(bool tell_user, const QString& exe_path) {
  const QFileInfo exe(exe_path.isEmpty() ? QCoreApplication::applicationFilePath() : exe_path);
  const QByteArray lock_path = QFile::encodeName(SingleInstanceLockPath(exe.completeBaseName()));
  // Never closed and never deleted: the descriptor holds the lock for the life of the process,
  // and deleting the file would let a later copy lock a new file beside a running one.
  // O_NOFOLLOW keeps a planted symbolic link in a shared temporary folder from being followed.
  const int fd = open(lock_path.constData(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    if (tell_user) QMessageBox::information(nullptr, QString(), LockFailedMessage());
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    if (tell_user)
      QMessageBox::information(nullptr, QString(), AlreadyRunningMessage(exe.fileName()));
    return false;
  }
  return true;
}
