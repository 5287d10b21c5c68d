// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/recent_reports.h"

#include "ui/user_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace tumult {

namespace {

// Keeps a list of report paths in the user's INI settings; reading skips missing files without
// erasing them, so they still count toward kKept when a path is added.
const char kKey[] = "recent/reports";

}  // namespace

QStringList RecentReports::Paths() {
  const QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  QStringList paths;
  for (const QString& path : settings.value(QLatin1String(kKey)).toStringList())
    if (QFileInfo(path).isFile()) paths << path;
  return paths;
}

void RecentReports::Add(const QString& path) {
  QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  QStringList paths = settings.value(QLatin1String(kKey)).toStringList();
  // With a, b, c stored, adding b gives b, a, c.
  paths.removeAll(path);
  paths.prepend(path);
  while (paths.size() > kKept) paths.removeLast();
  settings.setValue(QLatin1String(kKey), paths);
}

}  // namespace tumult
