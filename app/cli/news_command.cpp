// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/command_table.h"
#include "app/cli/commands.h"
#include "app/cli/no_saved_game.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/game/game_turns.h"
#include "core/game/turn_news.h"
#include "core/game/turn_news_output.h"
#include "core/game/war_standing.h"
#include "core/messages.h"
#include "core/strength/game_strength.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// Joins the message and the status, so each check below can end the command in one statement.
int NothingToTell(const std::string& message) {
  PrintError(message);
  return kExitNoDocument;
}

// Who is winning the wars of known's last turn, from the battle log's figures. A war as old as
// the turns known is looked for further back in every saved turn up to it.
std::vector<WarStanding> Standings(const CliOptions& options, const GameTurns& known) {
  if (!HasWars(known.turns.back())) return {};
  const std::optional<GameStrength> strength = ReadGameStrength(options.app_folder, known.game);
  if (!strength || strength->figures.empty()) return {};
  std::vector<WarStanding> standings =
      ComputeWarStandings(known, known.turns.size() - 1, *strength);
  const std::int32_t oldest = known.turns.front().turn;
  if (std::none_of(standings.begin(), standings.end(),
                   [oldest](const WarStanding& war) { return war.began == oldest; })) {
    return standings;
  }
  const GameTurns all =
      ReadRecentGameTurns(options.app_folder, known.game, std::numeric_limits<std::size_t>::max(),
                          known.turns.back().turn);
  return ComputeWarStandings(all, all.turns.size() - 1, *strength);
}

}  // namespace

// news GAME [--turn N] [--against RACE] [--json]: what changed since the previous known turn.
// With --against the status answers as grep's does: 0 when a war on RACE began, else 1.
int RunNewsCommand(const CliOptions& options, const std::vector<std::string>& args) {
  const CommandArgs split = SplitCommandArgs(args, OptionSpecOf("news"));
  if (!split.error.empty()) return UsageError(FillIn(Tr("news: {1}"), {split.error}));
  if (split.positionals.size() != 1) return UsageError(Tr("news needs one GAME"));
  std::optional<std::int32_t> turn;
  if (const auto value = split.values.find("--turn"); value != split.values.end()) {
    if (!ParseDecimal(value->second, turn.emplace())) {
      return UsageError(FillIn(Tr("--turn needs a turn number, not {1}"), {value->second}));
    }
  }
  const auto against = split.values.find("--against");
  if (against != split.values.end() && against->second.empty()) {
    return UsageError(Tr("--against needs a RACE"));
  }

  // The turn, the one before it and the windows of blocs ending at each.
  const GameTurns known = ReadRecentGameTurns(
      options.app_folder, Utf8ToCp1251(split.positionals[0]), kDefaultBlocWindow + 1,
      turn.value_or(std::numeric_limits<std::int32_t>::max()));
  const std::string& game = split.positionals[0];
  if (known.turns.empty()) {
    return NoSavedGame(
        options, game,
        turn ? FillIn(Tr("no saved table of game {1} in {2} up to turn {3}"),
                      {game, known.folder, std::to_string(*turn)})
             : FillIn(Tr("no saved table of game {1} in {2}"), {game, known.folder}));
  }
  const std::int32_t wanted = turn.value_or(known.turns.back().turn);
  const std::string turn_text = std::to_string(wanted);
  if (known.turns.back().turn != wanted) {
    return NothingToTell(
        FillIn(Tr("no saved table of turn {1}, game {2} in {3}"), {turn_text, game, known.folder}));
  }
  if (known.turns.size() == 1) {
    return NothingToTell(FillIn(Tr("no known turn before turn {1}, game {2} in {3}"),
                                {turn_text, game, known.folder}));
  }

  const TurnNews news = ComputeTurnNews(known, known.turns.size() - 1);
  std::vector<WarChange> wars;
  if (against != split.values.end()) wars = WarsBeganOn(news, Utf8ToCp1251(against->second));
  if (split.Has("--json")) {
    std::cout << TurnNewsJson(news).dump(2) << '\n';
  } else if (against != split.values.end()) {
    for (const WarChange& war : wars) std::cout << WarBeganSentence(war) << '\n';
  } else {
    for (const std::string& line : TurnNewsLines(news, Standings(options, known))) {
      std::cout << line << '\n';
    }
  }
  return against != split.values.end() && wars.empty() ? kExitNoDocument : kExitWritten;
}

}  // namespace tumult
