// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QString>

namespace tumult {

// What tells the desktop of an event beside the window: one interface, so that a test puts its
// own in place of the desktop's service.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // Asks for summary and body to be shown as the desktop's notification; returns at once,
  // whatever comes of it.
  virtual void Notify(const QString& summary, const QString& body) = 0;
};

// The freedesktop notification service (org.freedesktop.Notifications, its Notify) on bus,
// called without waiting for its answer, so the window never blocks. Nothing is shown when the
// bus is not connected or no service runs: none is started for the call.
class FreedesktopNotifier : public DesktopNotifier {
 public:
  explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus());
  void Notify(const QString& summary, const QString& body) override;

 private:
  QDBusConnection bus_;
};

}  // namespace tumult
