// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/fire_lines.h"

#include <algorithm>

#include "core/log/log_database.h"
#include "core/log/log_schema.h"
#include "core/log/roster_figures.h"
#include "core/messages.h"
#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// The key of a pair in a turn: the turn, the shooter's key's length, then both keys. A logged
// name counts up to its first "=", as the report lookup takes it.
std::string TurnPairKey(std::int32_t turn, std::string_view shooter, std::string_view target) {
  // A name without "=" is kept whole: find then gives npos, and substr takes everything.
  const std::string from = RaceKey(shooter.substr(0, shooter.find('=')));
  const std::string to = RaceKey(target.substr(0, target.find('=')));
  // The length keeps apart pairs whose joined names read alike: in turn 7, keys "ab" and "c" give
  // "7:2:abc", while "a" and "bc" give "7:1:abc".
  return std::to_string(turn) + ':' + std::to_string(from.size()) + ':' + from + to;
}

}  // namespace

std::optional<std::int64_t> GameFireLines::Intensity(std::int32_t turn, std::string_view shooter,
                                                     std::string_view target) const {
  // Tested before the pair, so that a turn with no logged report is told apart from a logged turn
  // without this fire, which gives 0.
  if (!logged_.count(turn)) return std::nullopt;
  const auto found = most_.find(TurnPairKey(turn, shooter, target));
  return found == most_.end() ? 0 : found->second;
}

void GameFireLines::AddReportLines(std::int32_t turn, std::string_view shooter,
                                   std::string_view target, std::int64_t lines) {
  // A pair seen for the first time starts at 0. Reports of one turn may tell of the same fire, so
  // their counts are not added: 12 lines in one and 15 in another give 15, in whichever order they
  // come.
  std::int64_t& most = most_[TurnPairKey(turn, shooter, target)];
  most = std::max(most, lines);
}

GameFireLines ReadGameFireLines(const std::string& app_folder, std::string_view game,
                                std::optional<std::int32_t> turn) {
  const std::string path = BattleLogPath(app_folder);
  GameFireLines read;
  try {
    std::optional<LogDatabase> opened = OpenLogToRead(path);
    // The empty result has no logged turn, so Intensity gives none for every turn asked.
    if (!opened || ReadableVersion(*opened) == 0) return read;
    LogDatabase& db = *opened;
    // ?2 NULL: every turn.
    LogStatement turns(db,
                       "SELECT DISTINCT turn FROM reports WHERE game = ?1 AND (?2 IS NULL OR "
                       "turn = ?2)");
    // The turns have a query of their own because a report without counted fire gives no row in
    // the query of lines below, yet its turn must count as logged.
    turns.Bind(1, Cp1251ToUtf8(game));
    turn ? turns.Bind(2, std::int64_t{*turn}) : turns.BindNull(2);
    while (turns.Step()) read.AddLoggedTurn(static_cast<std::int32_t>(turns.Integer(0)));
    // Each report's counted lines of each pair, battles and bombings together.
    LogStatement lines(db,
                       "SELECT r.turn, e.shooter, e.target, SUM(e.lines) FROM fire_events e "
                       "JOIN reports r ON r.id = e.report_id WHERE r.game = ?1 AND e.counted = 1 "
                       "AND (?2 IS NULL OR r.turn = ?2) GROUP BY r.id, e.shooter, e.target");
    lines.Bind(1, Cp1251ToUtf8(game));
    turn ? lines.Bind(2, std::int64_t{*turn}) : lines.BindNull(2);
    // The rows are grouped by report, not by turn, so two reports of a turn arrive apart and
    // AddReportLines keeps the larger sum.
    while (lines.Step()) {
      read.AddReportLines(static_cast<std::int32_t>(lines.Integer(0)), Utf8ToCp1251(lines.Text(1)),
                          Utf8ToCp1251(lines.Text(2)), lines.Integer(3));
    }
  } catch (const LogFailure& failure) {
    throw FileError(FillIn(Tr("Unable to read {1}: {2}"), {path, failure.reason}));
  }
  return read;
}

}  // namespace tumult
