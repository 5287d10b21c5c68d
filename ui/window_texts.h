// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

namespace tumult {

// The language the window speaks, whatever the locale.
inline const QString kWindowLanguage = QStringLiteral("ru");

// Installs the window's own texts in language on app, from the catalogue compiled into the
// program (ui/translations/tumult1_<language>.ts). The texts are written in Russian in the code;
// the Russian catalogue gives their plural forms. False when the program holds no catalogue for
// language: the texts stay as the code writes them.
bool InstallWindowTexts(QCoreApplication& app, const QString& language = kWindowLanguage);

}  // namespace tumult
