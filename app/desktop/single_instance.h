// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tumult {

// One copy of the program at a time: each copy takes an exclusive lock on a file named after its
// executable (no folder, no extension). The kernel releases the lock when the process ends,
// however it ends, and the next copy to start runs.

// The lock file for an executable's file name without extension, in the folder ChooseLockFolder
// gives (tumult1.lock); empty, with the reason in problem, when there is no such folder.
QString SingleInstanceLockPath(const QString& base_name, QString* problem = nullptr);
// The refusal message for an executable's file name (with its extension, if any).
QString AlreadyRunningMessage(const QString& file_name);
// The message shown when the lock file cannot be opened; a reason given goes on a line below.
QString LockFailedMessage(const QString& reason = QString());
// True when this copy may run; it then holds the lock until the process ends. When false and
// tell_user is set, a message box says why. exe_path defaults to the running executable.
bool CheckSingleInstance(bool tell_user, const QString& exe_path = QString());

}  // namespace tumult
