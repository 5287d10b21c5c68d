// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_history_intensity.h"

#include <algorithm>

namespace tumult {

// Each pair gets a row, so row i belongs to history.pairs[i].
std::vector<std::vector<TurnIntensity>> HistoryIntensities(const GameHistory& history,
                                                           const GameFireLines& fire) {
  std::vector<std::vector<TurnIntensity>> result;
  result.reserve(history.pairs.size());
  for (const PairHistory& pair : history.pairs) {
    std::vector<TurnIntensity>& turns = result.emplace_back();
    for (const WarPeriod& period : pair.periods) {
      // The binary search relies on history.turns being ascending. With turns 3, 5, 8 and a period
      // 3 to 5, the loop visits 3 and 5. Turns without a logged report stay in the row with an
      // empty value.
      const auto first = std::lower_bound(history.turns.begin(), history.turns.end(), period.from);
      for (auto turn = first; turn != history.turns.end() && *turn <= period.to; ++turn)
        turns.push_back({*turn, fire.Intensity(*turn, pair.shooter, pair.target)});
    }
  }
  return result;
}

}  // namespace tumult
