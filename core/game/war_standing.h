// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game/game_turns.h"
#include "core/strength/game_strength.h"

namespace tumult {

// Who is winning each war of a turn: how both sides' numeric figures moved since the turn
// before the war began. Names are cp1251.

// A figure of both sides: its value when the war began and now.
struct FigureShift {
  std::string figure;
  double first_then = 0, first_now = 0;    // of WarStanding::first
  double second_then = 0, second_now = 0;  // of WarStanding::second
};

struct WarStanding {
  std::string first, second;  // column names, first the one whose column comes first
  std::int32_t began = 0;     // the war's first known turn of fire in either direction
  // The numeric figures both sides have recorded then (the race's last recorded turn before
  // the war began, else its first during it) and now, in the game's figure order.
  std::vector<FigureShift> figures;
  // Some numeric figure of either side differs from the side's turn before this one.
  bool changed_this_turn = false;
};

// Whether turn has fire of a race on another: a war whose standing ComputeWarStandings gives,
// so that a turn without one is spared reading the figures.
bool HasWars(const GameTurn& turn);

// The wars going on in game.turns[index] (fire in either direction, a race on itself left
// out), in the order of the turn's first fire of each, with the figures of strength. A war
// whose sides have no recorded figures in that turn is left out.
std::vector<WarStanding> ComputeWarStandings(const GameTurns& game, std::size_t index,
                                             const GameStrength& strength);

}  // namespace tumult
