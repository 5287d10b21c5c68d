#pragma once

#include <QString>

// One copy of the program at a time: each copy takes an exclusive lock on a file named after its
// executable (no folder, no extension). The kernel releases the lock when the process ends,
// however it ends, and the next copy to start runs.

// The lock file for an executable's file name without extension: in $XDG_RUNTIME_DIR, else in
// the temporary folder with the user id in its name (tumult1.lock, /tmp/tumult1-1000.lock).
QString SingleInstanceLockPath(const QString& base_name);
// The refusal message for an executable's file name (with its extension, if any).
QString AlreadyRunningMessage(const QString& file_name);
// The message shown when the lock file cannot be opened.
QString LockFailedMessage();
// True when this copy may run; it then holds the lock until the process ends. When false and
// tell_user is set, a message box says why. exe_path defaults to the running executable.
bool CheckSingleInstance(bool tell_user, const QString& exe_path = QString());
