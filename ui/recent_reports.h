// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace tumult {

// The last few reports processed, newest first, remembered in the user's settings
// (UserSettingsPath) from one start to the next.
class RecentReports {
 public:
  static constexpr int kKept = 5;

  // The remembered paths, newest first; those no longer on disk left out.
  static QStringList Paths();
  // Puts path first (once), keeping the newest kKept.
  static void Add(const QString& path);
};

}  // namespace tumult
