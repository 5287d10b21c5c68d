// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game/blocs.h"
#include "core/game/game_context.h"
#include "core/game/war_history.h"
#include "core/game/war_standing.h"
#include "core/log/fire_source.h"
#include "core/strength/game_strength.h"

namespace tumult {

// What the JSON and HTML exports tell besides the table itself; each part may be missing.
struct WarExportExtras {
  // The logged evidence of shooter's fire on target (names as the table writes them, cp1251);
  // none given: no report is known.
  std::function<std::vector<FireSource>(const std::string& shooter, const std::string& target)>
      sources;
  bool turn_logged = false;                   // some report of this turn is in the battle log
  const GameHistory* history = nullptr;       // the game's war periods
  const GameFireLines* fire_lines = nullptr;  // weighs history's periods when given
  const BlocReading* blocs = nullptr;         // the blocs inferred up to this turn
  std::vector<std::string> news;              // the turn's news as `news` prints them, UTF-8
  const GameStrength* strength = nullptr;     // the races' recorded figures over the game
  const std::vector<WarStanding>* standings = nullptr;  // who is winning the turn's wars
};

// The exports' extras drawn from what the program folder knows of the table's turn (valid while
// context lives, where it is).
WarExportExtras ExportExtrasOf(const GameContext& context);

}  // namespace tumult
