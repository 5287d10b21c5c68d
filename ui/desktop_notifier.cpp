// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>
#include <QVariantMap>

namespace tumult {

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus) : bus_(std::move(bus)) {}

void FreedesktopNotifier::Notify(const QString& summary, const QString& body) {
  if (!bus_.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"),
      QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the
  // server's default).
  call << QStringLiteral("Tumultor") << 0u << QStringLiteral("tumult1") << summary << body
       << QStringList() << QVariantMap() << -1;
  call.setAutoStartService(false);
  // The answer, or the error of no service, is of no use: nobody waits for it.
  bus_.asyncCall(call);
}

}  // namespace tumult
