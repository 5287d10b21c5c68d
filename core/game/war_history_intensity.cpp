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
  const std::unordered_map<std::int32_t, LoggedTurn> logged =
      ReadLoggedGame(app_folder, history.game);
  return HistoryIntensities(history, [&logged](std::int32_t turn) -> const LoggedTurn* {
    const auto found = logged.find(turn);
    return found != logged.end() ? &found->second : nullptr;
  });
}

}  // namespace tumult
