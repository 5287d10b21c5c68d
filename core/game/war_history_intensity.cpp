// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_history_intensity.h"

#include <algorithm>
#include <unordered_map>

namespace tumult {

std::vector<std::vector<TurnIntensity>> HistoryIntensities(
    const GameHistory& history, const std::function<const LoggedTurn*(std::int32_t)>& logged) {
  std::vector<std::vector<TurnIntensity>> result;
  result.reserve(history.pairs.size());
  for (const PairHistory& pair : history.pairs) {
    std::vector<TurnIntensity>& turns = result.emplace_back();
    for (const WarPeriod& period : pair.periods) {
      const auto first = std::lower_bound(history.turns.begin(), history.turns.end(), period.from);
      for (auto turn = first; turn != history.turns.end() && *turn <= period.to; ++turn) {
        const LoggedTurn* record = logged(*turn);
        turns.push_back({*turn, record != nullptr ? record->FireIntensity(pair.shooter, pair.target)
                                                  : std::nullopt});
      }
    }
  }
  return result;
}

std::vector<std::vector<TurnIntensity>> ReadHistoryIntensities(const std::string& app_folder,
                                                               const GameHistory& history) {
  std::unordered_map<std::int32_t, LoggedTurn> read;
  return HistoryIntensities(history, [&](std::int32_t turn) -> const LoggedTurn* {
    auto found = read.find(turn);
    if (found == read.end())
      found = read.emplace(turn, ReadLoggedTurn(app_folder, history.game, turn)).first;
    return &found->second;
  });
}

}  // namespace tumult
