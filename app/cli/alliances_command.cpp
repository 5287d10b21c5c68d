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
#include "core/game/blocs.h"
#include "core/game/blocs_output.h"
#include "core/game/game_turns.h"
#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

// alliances GAME [--turns K] [--json]: the blocs inferred from the last K known turns.
int RunAlliancesCommand(const CliOptions& options, const std::vector<std::string>& args) {
  // The accepted options come from the command's table entry, so the "--turns" and "--json" looked
  // up below must be spelled as they are there.
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("alliances"));
  if (!split.error.empty()) return UsageError(FillIn(Tr("alliances: {1}"), {split.error}));
  if (split.positionals.size() != 1) return UsageError(Tr("alliances needs one GAME"));
  std::int32_t window = kDefaultBlocWindow;
  if (const auto turns = split.values.find("--turns"); turns != split.values.end()) {
    // ParseDecimal rejects signs, so "-3" fails there, while "0" parses and is caught by the test
    // for less than 1.
    if (!ParseDecimal(turns->second, window) || window < 1) {
      return UsageError(
          FillIn(Tr("--turns needs a whole number of at least 1, not {1}"), {turns->second}));
    }
  }

  // The lookup uses the name in CP1251; the messages below keep the argument as it was typed, in
  // UTF-8.
  const std::string game = Utf8ToCp1251(split.positionals[0]);
  const GameTurns known = ReadRecentGameTurns(options.app_folder, game, window);
  if (known.turns.empty()) {
    return NoSavedGame(
        options, split.positionals[0],
        FillIn(Tr("no saved table of game {1} in {2}"), {split.positionals[0], known.folder}));
  }
  // The second argument is the index of the last turn read: with 5 turns it is 4. The return on an
  // empty list above must stay ahead of this, as size() - 1 is unsigned and would wrap around at
  // 0.
  const BlocReading reading = InferBlocs(known, known.turns.size() - 1, window);
  if (split.Has("--json")) {
    std::cout << BlocReadingJson(game, reading).dump(2) << '\n';
  } else {
    for (const std::string& line : BlocReadingLines(reading)) std::cout << line << '\n';
  }
  return kExitWritten;
}

}  // namespace tumult
