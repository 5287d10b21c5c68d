// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/game/ owns the game's story over its saved tables: turns, war history, blocs, news, the
// explanation of a mark, and what the program folder knows of a turn. It may use core/table/,
// core/log/, core/'s shared files and lib/ (tests/layers_test.sh holds it).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game/blocs.h"
#include "core/game/game_turns.h"
#include "core/game/turn_news.h"
#include "core/game/war_history.h"
#include "core/game/war_standing.h"
#include "core/log/battle_log.h"
#include "core/log/fire_lines.h"
#include "core/log/fire_source.h"
#include "core/strength/game_strength.h"

namespace tumult {

// What the program folder knows of a saved table's game beyond the table itself: the known turns
// up to the table's turn, their war history, the blocs inferred from the window ending at that
// turn, the turn's news, the battle log's evidence of each mark and the races' figures. The
// window's pages, the tooltips and the exports all read it, so they tell the same story. Names are
// cp1251; the news sentences are UTF-8, as `news` prints them.
struct GameContext {
  std::string app_folder;  // with trailing "/"
  std::string game;
  std::int32_t turn = 0;
  GameTurns turns;      // the known turns of the game up to the table's turn
  GameHistory history;  // over those turns
  // As `alliances` infers them from the default window ending at the table's turn; none when
  // that turn is no known turn.
  std::optional<BlocReading> blocs;
  std::optional<TurnNews> news;         // none when no known turn comes before it
  std::vector<std::string> news_lines;  // the news as `news` prints them (UTF-8); empty with none
  // Who is winning each war of the turn, from the battle log's roster figures; empty when the
  // log records none of the turn.
  std::vector<WarStanding> standings;
  LoggedTurn logged;         // the battle log's record of the turn
  GameFireLines fire_lines;  // the log's fire lines of every turn of the game
  // The races' figures over every turn the battle log records of the game, as `strength`
  // reads them; none when no report of the game is recorded or the log could not be read.
  std::optional<GameStrength> strength;
  // Why the battle log could not be read ("Unable to read <path>: <reason>"), its record then
  // left empty; empty when it was read or is not there.
  std::string log_error;

  // The logged evidence of shooter's fire on target in this turn (names as the table writes
  // them, letter case aside), as `explain` gives it; empty when no report of the turn was logged.
  std::vector<FireSource> Sources(const std::string& shooter, const std::string& target) const;
};

// The context of game's turn that the table alone gives: no history, blocs, news or evidence,
// and no report of the turn logged.
GameContext TableAloneContext(const std::string& app_folder, const std::string& game,
                              std::int32_t turn);

// The context of game and turn under app_folder. A game never saved gives empty turns and
// history. Throws FileError when a folder cannot be listed or a table read; a battle log that
// cannot be read is told in log_error.
GameContext ReadGameContext(const std::string& app_folder, const std::string& game,
                            std::int32_t turn);

// The blocs of ReadGameContext alone, reading only the tables of their window.
std::optional<BlocReading> ReadBlocsOfTurn(const std::string& app_folder, const std::string& game,
                                           std::int32_t turn);

}  // namespace tumult
