// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_history_output.h"

#include <cstddef>

#include "lib/cp1251.h"

namespace tumult {

namespace {

std::string PeriodText(const WarPeriod& period) {
  std::string text = std::to_string(period.from);
  if (period.to != period.from) {
    text += "-" + std::to_string(period.to) + " (" + std::to_string(period.turns) + " seen)";
  }
  if (period.ongoing) text += " ongoing";
  return text;
}

std::string PairLine(const PairHistory& pair) {
  const bool one_turn = pair.periods.size() == 1 && pair.periods[0].from == pair.periods[0].to;
  std::string line = Cp1251ToUtf8(pair.shooter) + " -> " + Cp1251ToUtf8(pair.target) +
                     (one_turn ? ": turn " : ": turns ");
  for (std::size_t i = 0; i < pair.periods.size(); ++i) {
    if (i > 0) line += ", ";
    line += PeriodText(pair.periods[i]);
  }
  return line;
}

}  // namespace

nlohmann::ordered_json PairHistoryJson(const PairHistory& pair,
                                       const std::vector<std::optional<std::int64_t>>* lines) {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (std::size_t p = 0; p < pair.periods.size(); ++p) {
    const WarPeriod& period = pair.periods[p];
    nlohmann::ordered_json& added =
        periods.emplace_back(nlohmann::ordered_json{{"from", period.from},
                                                    {"to", period.to},
                                                    {"turns", period.turns},
                                                    {"ongoing", period.ongoing}});
    if (lines != nullptr) {
      const std::optional<std::int64_t>& sum = (*lines)[p];
      added["lines"] = sum ? nlohmann::ordered_json(*sum) : nlohmann::ordered_json(nullptr);
    }
  }
  return {{"shooter", Cp1251ToUtf8(pair.shooter)},
          {"target", Cp1251ToUtf8(pair.target)},
          {"periods", std::move(periods)}};
}

std::string WarHistoryJson(const GameHistory& history, const PeriodLines* lines) {
  nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < history.pairs.size(); ++i) {
    pairs.push_back(PairHistoryJson(history.pairs[i], lines != nullptr ? &(*lines)[i] : nullptr));
  }
  const nlohmann::ordered_json document = {
      {"game", Cp1251ToUtf8(history.game)}, {"turns", history.turns}, {"pairs", std::move(pairs)}};
  return document.dump(2);
}

std::vector<std::string> WarHistoryLines(const GameHistory& history) {
  if (history.pairs.empty()) {
    const std::size_t turns = history.turns.size();
    return {"No fire in " + std::to_string(turns) +
            (turns == 1 ? " known turn of " : " known turns of ") + Cp1251ToUtf8(history.game)};
  }
  std::vector<std::string> lines;
  for (const std::size_t pair : PairsBesideReverses(history))
    lines.push_back(PairLine(history.pairs[pair]));
  return lines;
}

}  // namespace tumult
