// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tumult {

// The file of the window's own remembered choices (the table's zoom, the last reports
// processed, the merge folder chosen): tumult1/window.ini under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). It is apart from the program folder's settings file, which
// holds the last game's figures only and is written by the runs alone.
QString UserSettingsPath();

// The merge folder the user chose in place of the program folder's JoinRep/, as an absolute
// path; empty when none is chosen.
QString ChosenMergeFolder();
// Remembers folder as the chosen merge folder; an empty one forgets it (back to the default).
void SetChosenMergeFolder(const QString& folder);

// The setting alerts/new_fire of that file: whether the window tells, in its bottom line and
// through the desktop's notifications, of races that newly fire on the player's race; on unless
// the player turned it off there ("new_fire=false" under "[alerts]").
bool NewFireAlertsOn();

}  // namespace tumult
