// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_turns.h"
#include "core/log/fire_lines.h"

namespace tumult {

// The war periods of every ordered pair of races over a game's known turns.

// A maximal run of consecutive known turns that all have fire of shooter on target; turns with
// no saved table between two known turns do not break it.
struct WarPeriod {
  std::int32_t from = 0, to = 0;
  int turns = 0;         // known turns in the period
  bool ongoing = false;  // the period reaches the last known turn
};

struct PairHistory {
  std::string shooter, target;     // column names, cp1251
  std::vector<WarPeriod> periods;  // ascending, at least one
};

// The pairs come sorted by shooter, then target (bytes).
struct GameHistory {
  std::string game;                 // cp1251
  std::vector<std::int32_t> turns;  // the known turns, ascending
  std::vector<PairHistory> pairs;   // each pair with a period once, a race against itself too
};

GameHistory ComputeHistory(const GameTurns& game);

// The indexes of history.pairs in the order that shows a war's two directions together: by the
// two races of a pair (the one that sorts first, then the other), A -> B right above B -> A.
std::vector<std::size_t> PairsBesideReverses(const GameHistory& history);
// Per pair of a history and per period of it, the sum over the period's known turns of the
// fire's intensity in the battle log; none when no turn of the period has a logged report.
using PeriodLines = std::vector<std::vector<std::optional<std::int64_t>>>;
PeriodLines FireLinesOfPeriods(const GameHistory& history, const GameFireLines& fire);

}  // namespace tumult
