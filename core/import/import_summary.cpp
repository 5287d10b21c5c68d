// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/import_summary.h"

#include <nlohmann/json.hpp>

#include <cstddef>

#include "lib/cp1251.h"

namespace tumult {

namespace {

std::string Counted(std::size_t count, const std::string& one, const std::string& more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

std::string GameLine(const ImportedGame& game) {
  std::size_t written = 0, reports = 0;
  for (const ImportedTurn& turn : game.turns) {
    written += turn.written ? 1 : 0;
    reports += turn.reports.size();
  }
  const std::size_t tables = game.turns.size();
  std::string line = Cp1251ToUtf8(game.game) + ": ";
  const std::int32_t first = game.turns.front().turn, last = game.turns.back().turn;
  line += first == last ? "turn " + std::to_string(first)
                        : "turns " + std::to_string(first) + "-" + std::to_string(last);
  line += ", " + Counted(tables, "table", "tables") + " (" + std::to_string(written) +
          " written, " + std::to_string(tables - written) + " unchanged), " +
          Counted(reports, "report", "reports");
  return line;
}

}  // namespace

std::string ImportSummaryText(const ImportSummary& summary) {
  std::string text;
  for (const ImportedGame& game : summary.games) text += GameLine(game) + "\n";
  for (const PassedOver& passed : summary.passed_over) {
    text += "passed over: " + passed.path + ": " + passed.reason + "\n";
  }
  return text;
}

std::string ImportSummaryJson(const ImportSummary& summary) {
  nlohmann::ordered_json games = nlohmann::ordered_json::array();
  for (const ImportedGame& game : summary.games) {
    nlohmann::ordered_json turns = nlohmann::ordered_json::array();
    for (const ImportedTurn& turn : game.turns) {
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
