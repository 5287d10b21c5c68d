// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_turns.h"
#include "core/log/log_reader.h"

namespace tumult {

// Who newly turns on a player: the races that fire on or bomb the race of a report's owner in a
// turn, and did not in the game's known turn before it. Names are cp1251.

// The races but owner that fire on owner in turn (a "W" in owner's column, which counts the
// bombings the switch counted) or that bombers names (the races whose bombing of owner the log
// holds, counted or not), as turn's column names in its column order, the bombers it lacks
// after them. owner is matched by column name without regard to letter case; none when owner
// is empty or no race of turn.
std::vector<std::string> FiringOn(const GameTurn& turn, std::string_view owner,
                                  const std::vector<std::string>& bombers = {});

// FiringOn of turn less FiringOn of previous (names compared without regard to letter case),
// each with its turn's bombers; none without previous (nothing is known to be new).
std::vector<std::string> NewFireOn(const GameTurn& turn, const GameTurn* previous,
                                   std::string_view owner,
                                   const std::vector<std::string>& bombers = {},
                                   const std::vector<std::string>& previous_bombers = {});

// The races whose bombing of owner (letter case aside) logged holds, counted by the switch or
// not, as the log names them (up to a first "="), each once, in the log's order.
std::vector<std::string> BombersOf(const LoggedTurn& logged, std::string_view owner);

// NewFireOn of game's saved table of turn against the known turn before it (however many turns
// lie between them unsaved), with the bombings the battle log holds of both turns, under
// app_folder; none when turn is no known turn of the game. Throws FileError as
// ReadRecentGameTurns and ReadLoggedTurn do.
std::vector<std::string> ReadNewFireOn(const std::string& app_folder, std::string_view game,
                                       std::int32_t turn, std::string_view owner);

}  // namespace tumult
