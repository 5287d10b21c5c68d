// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/user_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace tumult {

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumult1/window.ini");
}

bool NewFireAlertsOn() {
  const QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  return settings.value(QStringLiteral("alerts/new_fire"), true).toBool();
}

}  // namespace tumult
