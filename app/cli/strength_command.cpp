// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/command_table.h"
#include "app/cli/commands.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/strength/game_strength.h"
#include "core/strength/strength_output.h"
#include "lib/cp1251.h"

namespace tumult {

// strength GAME [--race RACE] [--json]: every race's recorded roster figures over the turns.
int RunStrengthCommand(const CliOptions& options, const std::vector<std::string>& args) {
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("strength"));
  if (!split.error.empty()) return UsageError("strength: " + split.error);
  if (split.positionals.size() != 1) return UsageError("strength needs one GAME");
  const auto race = split.values.find("--race");
  if (race != split.values.end() && race->second.empty()) {
    return UsageError("--race needs a RACE");
  }

  const std::string& game = split.positionals[0];
  const std::optional<GameStrength> strength =
      ReadGameStrength(options.app_folder, Utf8ToCp1251(game));
  if (!strength) {
    PrintError("No report of game " + game + " in the battle log");
    return kExitNoDocument;
  }
  std::vector<const RaceStrength*> races;
  if (race != split.values.end()) {
    const RaceStrength* found = FindRaceStrength(*strength, Utf8ToCp1251(race->second));
    if (found == nullptr) {
      PrintError("No race " + race->second + " in the battle log of game " + game);
      return kExitNoDocument;
    }
    races.push_back(found);
  } else {
    for (const RaceStrength& each : strength->races) races.push_back(&each);
  }
  if (split.Has("--json")) {
    std::cout << GameStrengthJson(*strength, races) << '\n';
  } else {
    const bool series = race != split.values.end();
    for (const std::string& line : GameStrengthLines(*strength, races, series)) {
      std::cout << line << '\n';
    }
  }
  return kExitWritten;
}

}  // namespace tumult
