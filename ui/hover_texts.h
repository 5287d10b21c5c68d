// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game/war_history.h"
#include "core/log/fire_source.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tumult {

// The tooltips of the table view. Names are cp1251, as the table writes them.

// A mark's tooltip: "shooter -> target: W", then for each report that shows the fire its file,
// whose it is, what kind and how many lines, and its first line with its number. sources none:
// nothing is known beyond the table.
QString MarkToolTip(const std::string& shooter, const std::string& target, char mark,
                    const std::optional<std::vector<FireSource>>& sources);

// A race's history in one line: whom it fired on and who fired on it, with the turns of each
// war period ("с 12" for one going on). race is a column name (without "_RIP").
QString RaceHistoryLine(const GameHistory& history, const std::string& race);

}  // namespace tumult
