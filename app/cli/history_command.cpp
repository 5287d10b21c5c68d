#include <iostream>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/game_turns.h"
#include "core/war_history.h"
#include "core/war_history_output.h"
#include "lib/cp1251.h"

// history GAME [--json]: the war periods of every pair over the game's saved tables.
int RunHistoryCommand(const CliOptions& options, const std::vector<std::string>& args) {
  bool json = false;
  bool options_end = false;  // after "--" a word starting with "-" is a game name
  std::vector<std::string> games;
  for (const std::string& arg : args) {
    if (!options_end && arg == "--") {
      options_end = true;
    } else if (!options_end && arg == "--json") {
      json = true;
    } else if (!options_end && arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option of history: " + arg);
    } else {
      games.push_back(arg);
    }
  }
  if (games.size() != 1) return UsageError("history takes one GAME");

  const GameTurns turns = ReadGameTurns(options.app_folder, Utf8ToCp1251(games[0]));
  if (turns.turns.empty()) {
    PrintError("no saved table of game " + games[0] + " in " + turns.folder);
    return kExitNoDocument;
  }
  const GameHistory history = ComputeHistory(turns);
  if (json) {
    std::cout << WarHistoryJson(history) << '\n';
  } else {
    for (const std::string& line : WarHistoryLines(history)) std::cout << line << '\n';
  }
  return kExitWritten;
}
