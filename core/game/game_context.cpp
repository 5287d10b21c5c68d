// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/game_context.h"

#include <algorithm>

#include "core/game/game_turns.h"
#include "core/game/turn_news_output.h"
#include "lib/file_error.h"

namespace tumult {

namespace {

// The blocs of the default window ending at known turn `turn`; none when it is no known turn.
std::optional<BlocReading> BlocsEndingAt(const GameTurns& turns, std::int32_t turn) {
  // The window is placed by the turn's position in the list, not by its number, so gaps between
  // saved turns don't matter: with known turns 8, 9 and 12, turn 12 is index 2.
  const std::optional<std::size_t> index = IndexOfTurn(turns, turn);
  if (!index) return std::nullopt;
  return InferBlocs(turns, *index);
}

}  // namespace

std::vector<FireSource> GameContext::Sources(const std::string& shooter,
                                             const std::string& target) const {
  return logged.FireOf(shooter, target).sources;
}

GameContext TableAloneContext(const std::string& app_folder, const std::string& game,
                              std::int32_t turn) {
  GameContext context;
  context.app_folder = app_folder;
  context.game = game;
  context.turn = turn;
  // ComputeHistory doesn't run on this path, so the history is given its game by hand.
  context.history.game = game;
  return context;
}

GameContext ReadGameContext(const std::string& app_folder, const std::string& game,
                            std::int32_t turn) {
  GameContext context = TableAloneContext(app_folder, game, turn);
  // Outside the try below, so a FileError from the tables reaches the caller, while one from the
  // log is only noted.
  context.turns = ReadGameTurns(app_folder, game);
  std::vector<GameTurn>& known = context.turns.turns;
  // The turns are ascending, so the first later one starts the tail to drop: of 8, 9 and 12,
  // asking for turn 10 keeps 8 and 9. This must come before the history, blocs and index are
  // worked out, or they would take in later turns.
  known.erase(std::find_if(known.begin(), known.end(),
                           [turn](const GameTurn& known_turn) { return known_turn.turn > turn; }),
              known.end());
  context.history = ComputeHistory(context.turns);
  context.blocs = BlocsEndingAt(context.turns, turn);
  const std::optional<std::size_t> index = IndexOfTurn(context.turns, turn);
  try {
    // A FileError in one of these reads skips the rest of the block, and the fields not yet
    // reached keep their empty defaults.
    context.logged = ReadLoggedTurn(app_folder, game, turn);
    context.fire_lines = ReadGameFireLines(app_folder, game);
    context.strength = ReadGameStrength(app_folder, game);
    // The first two tests guard the dereferences of index and strength, so they must stay ahead of
    // HasWars and the call.
    if (index && context.strength && HasWars(context.turns.turns[*index])) {
      context.standings = ComputeWarStandings(context.turns, *index, *context.strength);
    }
  } catch (const FileError& error) {
    // The story and the table stand without the log: the pages are still made, without evidence.
    context.log_error = error.what();
  }
  // Index 0 has no known turn before it to compare with. The lines also take the standings, so
  // this has to follow the log block.
  if (index && *index > 0) {
    context.news = ComputeTurnNews(context.turns, *index);
    context.news_lines = TurnNewsLines(*context.news, context.standings);
  }
  return context;
}

std::optional<BlocReading> ReadBlocsOfTurn(const std::string& app_folder, const std::string& game,
                                           std::int32_t turn) {
  // When the asked turn has no table of its own, the turns read end at an earlier one, and the
  // lookup by number then gives none instead of that turn's blocs.
  return BlocsEndingAt(ReadRecentGameTurns(app_folder, game, kDefaultBlocWindow, turn), turn);
}

}  // namespace tumult
