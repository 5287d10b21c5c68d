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
#include "core/game/mark_explanation.h"
#include "core/game/mark_explanation_output.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// Why there is nothing to show of words' mark (GAME TURN SHOOTER TARGET): no saved table of the
// game or of the turn, no such race in it, or a mark that is no "W" with no report of the fire.
int NothingToExplain(const CliOptions& options, const std::vector<std::string>& words,
                     const MarkExplanation& explanation) {
  if (!explanation.table_saved) {
    const GameTurns known = ReadRecentGameTurns(options.app_folder, explanation.game, 1);
    if (known.turns.empty()) {
      return NoSavedGame(options, words[0],
                         "no saved table of game " + words[0] + " in " + known.folder);
    }
    PrintError("no saved table of turn " + words[1] + ", game " + words[0] + " in " + known.folder);
  } else if (!explanation.shooter_in_table || !explanation.target_in_table) {
    PrintError("no race " + words[explanation.shooter_in_table ? 3 : 2] +
               " in the saved table of turn " + words[1] + " of " + words[0]);
  } else {
    PrintError("no fire of " + words[2] + " on " + words[3] + " in turn " + words[1] + " of " +
               words[0] + ": the mark is not \"W\" and no report read here says so");
  }
  return kExitNoDocument;
}

}  // namespace

// explain GAME TURN SHOOTER TARGET [--json]: the evidence behind one mark.
int RunExplainCommand(const CliOptions& options, const std::vector<std::string>& args) {
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("explain"));
  if (!split.error.empty()) return UsageError(split.error);
  const std::vector<std::string>& words = split.positionals;
  const bool json = split.Has("--json");
  if (words.size() != 4) return UsageError("explain needs GAME TURN SHOOTER TARGET");
  std::int32_t turn = 0;
  if (!ParseDecimal(words[1], turn)) return UsageError("TURN must be a whole number: " + words[1]);

  const MarkExplanation explanation = ExplainMark(options.app_folder, Utf8ToCp1251(words[0]), turn,
                                                  Utf8ToCp1251(words[2]), Utf8ToCp1251(words[3]));
  if (!explanation.HasAnswer()) return NothingToExplain(options, words, explanation);
  if (json) {
    std::cout << ExplanationJson(explanation).dump(2) << '\n';
  } else {
    for (const std::string& line : ExplanationText(explanation)) std::cout << line << '\n';
  }
  return kExitWritten;
}

}  // namespace tumult
