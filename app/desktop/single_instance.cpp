// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/single_instance.h"

#include "app/desktop/lock_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

namespace tumult {

QString SingleInstanceLockPath(const QString& base_name, QString* problem) {
  const LockFolder folder = ChooseLockFolder();
  if (problem != nullptr) *problem = QString::fromLocal8Bit(folder.problem);
  if (folder.path.empty()) return QString();
  return QFile::decodeName(QByteArray::fromStdString(folder.path)) + base_name +
         QStringLiteral(".lock");
}

QString AlreadyRunningMessage(const QString& file_name) {
  return QString::fromUtf8(u8"Одна копия приложения : \"") + file_name +
         QString::fromUtf8(u8"\" - уже работает");
}

QString LockFailedMessage(const QString& reason) {
  const QString message = QString::fromUtf8(u8"Ошибка выделения памяти");
  return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

bool CheckSingleInstance(bool tell_user, const QString& exe_path) {
  const QFileInfo exe(exe_path.isEmpty() ? QCoreApplication::applicationFilePath() : exe_path);
  QString problem;
  const QString lock_name = SingleInstanceLockPath(exe.completeBaseName(), &problem);
  if (lock_name.isEmpty()) {
    if (tell_user) QMessageBox::information(nullptr, QString(), LockFailedMessage(problem));
    return false;
  }
  const QByteArray lock_path = QFile::encodeName(lock_name);
  // Never closed and never deleted: the descriptor holds the lock for the life of the process,
  // and deleting the file would let a later copy lock a new file beside a running one.
  // O_NOFOLLOW keeps a planted symbolic link in a shared temporary folder from being followed.
  const int fd = open(lock_path.constData(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    const QString reason =
        lock_name + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
    if (tell_user) QMessageBox::information(nullptr, QString(), LockFailedMessage(reason));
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

}  // namespace tumult
