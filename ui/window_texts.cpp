// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tumult {

bool InstallWindowTexts(QCoreApplication& app, const QString& language) {
  // The application owns the translator, so it lives as long as the texts it gives.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral(":/i18n/tumult1_") + language) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace tumult
