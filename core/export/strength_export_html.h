// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/strength/game_strength.h"

namespace tumult {

// The web page's section on the races' strength (UTF-8, no script): a heading, a chart as
// inline SVG of each figure that holds a number, over every recorded turn, and a table of the
// game's last recorded turn: each race it lists (dead ones marked) with each figure and its
// change since the turn before.
std::string StrengthHtmlSection(const GameStrength& strength);

}  // namespace tumult
