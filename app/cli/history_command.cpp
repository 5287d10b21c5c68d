// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/command_table.h"
#include "app/cli/commands.h"
#include "app/cli/no_saved_game.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/game/game_turns.h"
#include "core/game/war_history.h"
#include "core/game/war_history_output.h"
#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

// history GAME [--json]: the war periods of every pair over the game's saved tables; the JSON
// with each period's report lines from the battle log.
int RunHistoryCommand(const CliOptions& options, const std::vector<std::string>& args) {
  // One game's saved turns are read, turned into war periods and printed as text or JSON. Argument
  // errors return before any table is read.
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("history"));
  if (!split.error.empty()) return UsageError(split.error);
  const std::vector<std::string>& games = split.positionals;
  const bool json = split.Has("--json");
  // No name and two names both fail here, so games[0] exists below.
  if (games.size() != 1) return UsageError(Tr("history takes one GAME"));

  // The typed name is UTF-8 and the lookup takes cp1251; messages keep the typed form.
  const GameTurns turns = ReadGameTurns(options.app_folder, Utf8ToCp1251(games[0]));
  if (turns.turns.empty()) {
    return NoSavedGame(options, games[0],
                       FillIn(Tr("no saved table of game {1} in {2}"), {games[0], turns.folder}));
  }
  const GameHistory history = ComputeHistory(turns);
  if (json) {
    // Fire lines are read for JSON alone, since the text output is built from history without
    // them. The lookup uses turns.game, the name held by the turns just read, not the typed one.
    const PeriodLines lines =
        FireLinesOfPeriods(history, ReadGameFireLines(options.app_folder, turns.game));
    std::cout << WarHistoryJson(history, &lines) << '\n';
  } else {
    for (const std::string& line : WarHistoryLines(history)) std::cout << line << '\n';
  }
  return kExitWritten;
}

}  // namespace tumult
