// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/user_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace tumult {

namespace {

// Reads and writes single values of one ini file. Each function opens its own short-lived
// QSettings on the same path, so callers share state through that file, and a change is written
// out at the latest when the object is destroyed.
constexpr char kMergeFolderKey[] = "MergeFolder";

}  // namespace

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumult1/window.ini");
}

QString ChosenMergeFolder() {
  const QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  return settings.value(QLatin1String(kMergeFolderKey)).toString();
}

void SetChosenMergeFolder(const QString& folder) {
  QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  if (folder.isEmpty())
    settings.remove(QLatin1String(kMergeFolderKey));
  else
    settings.setValue(QLatin1String(kMergeFolderKey), folder);
}

bool NewFireAlertsOn() {
  const QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  // A missing key counts as true.
  return settings.value(QStringLiteral("alerts/new_fire"), true).toBool();
}

}  // namespace tumult
