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
#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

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
                         FillIn(Tr("no saved table of game {1} in {2}"), {words[0], known.folder}));
    }
    PrintError(FillIn(Tr("no saved table of turn {1}, game {2} in {3}"),
                      {words[1], words[0], known.folder}));
  } else if (!explanation.shooter_in_table || !explanation.target_in_table) {
    PrintError(FillIn(Tr("no race {1} in the saved table of turn {2} of {3}"),
                      {words[explanation.shooter_in_table ? 3 : 2], words[1], words[0]}));
  } else {
    PrintError(FillIn(Tr("no fire of {1} on {2} in turn {3} of {4}: the mark is not \"W\" and no "
                         "report read here says so"),
                      {words[2], words[3], words[1], words[0]}));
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
  if (words.size() != 4) return UsageError(Tr("explain needs GAME TURN SHOOTER TARGET"));
  std::int32_t turn = 0;
  if (!ParseDecimal(words[1], turn))
    return UsageError(FillIn(Tr("TURN must be a whole number: {1}"), {words[1]}));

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
