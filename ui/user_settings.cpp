/*
 * Joins the path anew on each call and touches no file.
 */
#include "ui/user_settings.h"

#include <QStandardPaths>

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumult1/window.ini");
}
