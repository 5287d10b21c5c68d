// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/import_summary.h"

#include <nlohmann/json.hpp>

#include <cstddef>

#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// The game must have at least one turn, since front() and back() are taken below; ImportReports
// adds a game only together with its first turn.
std::string GameLine(const ImportedGame& game) {
  std::size_t written = 0, reports = 0;
  for (const ImportedTurn& turn : game.turns) {
    written += turn.written ? 1 : 0;
    reports += turn.reports.size();
  }
  const std::size_t tables = game.turns.size();
  // Only the ends of the range are shown and gaps are not: turns 1, 2 and 5 read as "turns 1-5"
  // with 3 tables. This relies on the turns being ascending.
  const std::int32_t first = game.turns.front().turn, last = game.turns.back().turn;
  const std::string turns =
      first == last ? FillIn(Tr("turn {1}"), {std::to_string(first)})
                    : FillIn(Tr("turns {1}-{2}"), {std::to_string(first), std::to_string(last)});
  // The number of tables picks the singular or plural form. Each turn adds at most one to written,
  // so the subtraction cannot wrap below zero: 14 tables with 11 written leave 3 unchanged.
  const std::string table_count =
      FillIn(TrN("{1} table ({2} written, {3} unchanged)",
                 "{1} tables ({2} written, {3} unchanged)", tables),
             {std::to_string(tables), std::to_string(written), std::to_string(tables - written)});
  const std::string report_count =
      FillIn(TrN("{1} report", "{1} reports", reports), {std::to_string(reports)});
  return FillIn(Tr("{1}: {2}, {3}, {4}"),
                {Cp1251ToUtf8(game.game), turns, table_count, report_count});
}

}  // namespace

// The messages in summary.errors appear neither here nor in the JSON; a caller that wants them
// shown must take them from the summary.
std::string ImportSummaryText(const ImportSummary& summary) {
  std::string text;
  for (const ImportedGame& game : summary.games) text += GameLine(game) + "\n";
  for (const PassedOver& passed : summary.passed_over) {
    text += FillIn(Tr("passed over: {1}: {2}"), {passed.path, passed.reason}) + "\n";
  }
  return text;
}

std::string ImportSummaryJson(const ImportSummary& summary) {
  // ordered_json keeps keys in the order they are added, where plain json would sort them by name.
  // Starting from array() makes an empty list come out as [] and not null.
  nlohmann::ordered_json games = nlohmann::ordered_json::array();
  for (const ImportedGame& game : summary.games) {
    nlohmann::ordered_json turns = nlohmann::ordered_json::array();
    for (const ImportedTurn& turn : game.turns) {
      // A braced list of pairs that each start with a string becomes a JSON object, here one for
      // each turn.
      turns.push_back({{"turn", turn.turn},
                       {"table", turn.table},
                       {"state", turn.written ? "written" : "unchanged"},
                       {"reports", turn.reports}});
    }
    games.push_back({{"game", Cp1251ToUtf8(game.game)}, {"turns", std::move(turns)}});
  }
  nlohmann::ordered_json passed_over = nlohmann::ordered_json::array();
  for (const PassedOver& passed : summary.passed_over) {
    passed_over.push_back({{"source", passed.path}, {"reason", passed.reason}});
  }
  const nlohmann::ordered_json document = {{"games", std::move(games)},
                                           {"passed_over", std::move(passed_over)}};
  // A path whose bytes are no UTF-8 keeps its place, its bad bytes replaced.
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tumult
