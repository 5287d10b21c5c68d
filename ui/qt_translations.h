// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace tumult {

// Installs Qt's own Russian texts (qtbase_ru from Qt's translations folder) on app, so that the
// file dialog, message boxes and standard buttons speak the window's language whatever the
// locale. False when the file is absent or unreadable: Qt's English texts stay then.
bool InstallQtRussianTranslations(QCoreApplication& app);

}  // namespace tumult
