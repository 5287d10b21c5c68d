// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/blocs.h"
#include "core/game/game_turns.h"

namespace tumult {

// What changed from one known turn of a game to the next, in names. Names are cp1251.

struct WarChange {
  std::string shooter, target;  // column names; a race against itself too
};

struct TurnNews {
  std::string game;
  std::int32_t turn = 0, previous = 0;
  std::vector<WarChange> began;     // "W" now, none in the previous turn; in the turn's order
  std::vector<WarChange> ended;     // "W" in the previous turn, none now; in its order
  std::vector<std::string> joined;  // column names the previous turn lacks
  std::vector<std::string> gone;    // races of the previous turn now missing or newly "_RIP"
  std::vector<Bloc> blocs_formed;   // blocs of the default window ending now, not before
  std::vector<Bloc> blocs_broken;   // blocs of the default window ending before, not now
};

// The news of game.turns[index] against game.turns[index - 1]; index at least 1.
TurnNews ComputeTurnNews(const GameTurns& game, std::size_t index);

// The wars of news.began on race (matched without regard to letter case), in their order.
std::vector<WarChange> WarsBeganOn(const TurnNews& news, std::string_view race);

}  // namespace tumult
