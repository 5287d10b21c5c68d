// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/command_table.h"
#include "app/cli/commands.h"
#include "app/cli/no_saved_game.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/messages.h"
#include "core/strength/game_strength.h"
#include "core/strength/strength_output.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

// strength GAME [--race RACE] [--json]: every race's recorded roster figures over the turns.
int RunStrengthCommand(const CliOptions& options, const std::vector<std::string>& args) {
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("strength"));
  if (!split.error.empty()) return UsageError(FillIn(Tr("strength: {1}"), {split.error}));
  if (split.positionals.size() != 1) return UsageError(Tr("strength needs one GAME"));
  const auto race = split.values.find("--race");
  // An empty RACE is a usage error, told before the battle log is read, not a name to look up and
  // miss.
  if (race != split.values.end() && race->second.empty()) {
    return UsageError(Tr("--race needs a RACE"));
  }

  const std::string& game = split.positionals[0];
  // The lookup takes the name in CP1251; the UTF-8 original stays in game for the messages.
  const std::optional<GameStrength> strength =
      ReadGameStrength(options.app_folder, Utf8ToCp1251(game));
  if (!strength) {
    return NoSavedGame(options, game,
                       FillIn(Tr("No report of game {1} in the battle log"), {game}));
  }
  std::vector<const RaceStrength*> races;
  if (race != split.values.end()) {
    const RaceStrength* found = FindRaceStrength(*strength, Utf8ToCp1251(race->second));
    // An unknown race ends the run before anything goes to stdout, with the status for no
    // document.
    if (found == nullptr) {
      PrintError(FillIn(Tr("No race {1} in the battle log of game {2}"), {race->second, game}));
      return kExitNoDocument;
    }
    races.push_back(found);
  } else {
    // These pointers lead into strength, which has to stay alive and unchanged until the output
    // below is made.
    for (const RaceStrength& each : strength->races) races.push_back(&each);
  }
  if (split.Has("--json")) {
    std::cout << GameStrengthJson(*strength, races) << '\n';
  } else {
    // Set by the option, not by how many races are shown: a game with one recorded race gives
    // false without --race and true when that race is named.
    const bool series = race != split.values.end();
    for (const std::string& line : GameStrengthLines(*strength, races, series)) {
      std::cout << line << '\n';
    }
  }
  return kExitWritten;
}

}  // namespace tumult
