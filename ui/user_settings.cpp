// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/user_settings.h"

#include <QStandardPaths>

namespace tumult {

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tumult1/window.ini");
}

}  // namespace tumult
