// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_history.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tumult {

namespace {

// The two races of a pair in byte order, whichever of them shoots.
std::pair<std::string_view, std::string_view> Races(const PairHistory& pair) {
  const std::string_view shooter = pair.shooter, target = pair.target;
  return shooter < target ? std::pair(shooter, target) : std::pair(target, shooter);
}

// A pair's history while the turns are walked, with the index of the last known turn in which
// it had fire, so a period goes on exactly when that was the turn before.
struct OpenPair {
  PairHistory history;
  std::size_t last_fire = 0;
};

}  // namespace

GameHistory ComputeHistory(const GameTurns& game) {
  GameHistory result;
  result.game = game.game;
  // Names are numbered once each, so a pair is found by two small numbers, not two strings.
  std::unordered_map<std::string, std::size_t> name_ids;
  std::unordered_map<std::size_t, std::size_t> pair_of_key;  // names' pair key -> pairs index
  std::vector<OpenPair> pairs;
  std::vector<std::size_t> ids;
  for (std::size_t k = 0; k < game.turns.size(); ++k) {
    const GameTurn& turn = game.turns[k];
    result.turns.push_back(turn.turn);
    ids.clear();
    for (const std::string& name : turn.columns) {
      ids.push_back(name_ids.emplace(name, name_ids.size()).first->second);
    }
    for (const auto& [a, c] : turn.fire) {
      const std::size_t key = ids[static_cast<std::size_t>(a)] * (std::size_t{1} << 32) +
                              ids[static_cast<std::size_t>(c)];
      const auto [entry, added] = pair_of_key.emplace(key, pairs.size());
      if (added) {
        pairs.push_back({{turn.columns[static_cast<std::size_t>(a)],
                          turn.columns[static_cast<std::size_t>(c)],
                          {}},
                         k});
      }
      OpenPair& pair = pairs[entry->second];
      std::vector<WarPeriod>& periods = pair.history.periods;
      if (!periods.empty() && pair.last_fire + 1 == k) {
        periods.back().to = turn.turn;
        ++periods.back().turns;
      } else {
        periods.push_back({turn.turn, turn.turn, 1, false});
      }
      pair.last_fire = k;
    }
  }
  for (OpenPair& pair : pairs) {
    pair.history.periods.back().ongoing = pair.last_fire + 1 == game.turns.size();
    result.pairs.push_back(std::move(pair.history));
  }
  std::sort(result.pairs.begin(), result.pairs.end(),
            [](const PairHistory& x, const PairHistory& y) {
              return x.shooter != y.shooter ? x.shooter < y.shooter : x.target < y.target;
            });
  return result;
}

std::vector<std::size_t> PairsBesideReverses(const GameHistory& history) {
  std::vector<std::size_t> order(history.pairs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable over the pairs' own order (shooter, then target): A -> B comes before B -> A.
  std::stable_sort(order.begin(), order.end(), [&history](std::size_t x, std::size_t y) {
    return Races(history.pairs[x]) < Races(history.pairs[y]);
  });
  return order;
}

PeriodLines FireLinesOfPeriods(const GameHistory& history, const GameFireLines& fire) {
  PeriodLines lines;
  lines.reserve(history.pairs.size());
  for (const PairHistory& pair : history.pairs) {
    std::vector<std::optional<std::int64_t>>& of_pair = lines.emplace_back();
    for (const WarPeriod& period : pair.periods) {
      std::optional<std::int64_t>& sum = of_pair.emplace_back();
      const auto first = std::lower_bound(history.turns.begin(), history.turns.end(), period.from);
      const auto end = std::upper_bound(first, history.turns.end(), period.to);
      for (auto turn = first; turn != end; ++turn) {
        const std::optional<std::int64_t> turn_lines =
            fire.Intensity(*turn, pair.shooter, pair.target);
        if (turn_lines) sum = sum.value_or(0) + *turn_lines;
      }
    }
  }
  return lines;
}

}  // namespace tumult
