// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/strength/game_strength.h"

namespace tumult {

// What `strength` prints of a game's recorded figures.

// A figure's number as its shortest exact text ("4", "1.25").
std::string FigureNumberText(double value);

// The race of strength whose name is name (cp1251) without regard to letter case and "_RIP";
// null when none is.
const RaceStrength* FindRaceStrength(const GameStrength& strength, std::string_view name);

// The figures as one JSON document (UTF-8, no line end): {"game", "figures", "races": [{"name",
// "turns": [{"turn", "dead", "values": {figure: number or text}}]}]}; with only races when given.
std::string GameStrengthJson(const GameStrength& strength,
                             const std::vector<const RaceStrength*>& races);

// The text a player reads (UTF-8 lines): for each figure a table with a row per race of races,
// its last turn's value and its change since the race's turn before and since its first turn,
// dead races marked; with series set, then the first race's whole series.
std::vector<std::string> GameStrengthLines(const GameStrength& strength,
                                           const std::vector<const RaceStrength*>& races,
                                           bool series);

}  // namespace tumult
