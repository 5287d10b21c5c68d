// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_turns.h"

namespace tumult {

// Who newly turns on a player: the races that fire on (or bomb: a "W" counts both) the race of
// a report's owner in a turn, and did not in the game's known turn before it. Names are cp1251.

// The column names of the races but owner with a "W" in owner's column of turn that previous
// does not have (a race absent from previous counts as new), in turn's column order; owner is
// matched by column name without regard to letter case. None without previous (nothing is
// known to be new), and when owner is empty or no race of turn.
std::vector<std::string> NewFireOn(const GameTurn& turn, const GameTurn* previous,
                                   std::string_view owner);

// NewFireOn of game's saved table of turn against the known turn before it (however many turns
// lie between them unsaved) under app_folder; none when turn is no known turn of the game.
// Throws FileError as ReadRecentGameTurns does.
std::vector<std::string> ReadNewFireOn(const std::string& app_folder, std::string_view game,
                                       std::int32_t turn, std::string_view owner);

}  // namespace tumult
