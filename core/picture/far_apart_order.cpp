// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/far_apart_order.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

namespace tumult {

std::vector<int> FarApartOrder(const std::vector<std::vector<int>>& units,
                               const std::vector<std::pair<int, int>>& wars, std::size_t races) {
  std::vector<int> unit_of(races, -1);
  int places = 0;
  for (std::size_t k = 0; k < units.size(); ++k) {
    for (const int race : units[k]) unit_of[race] = static_cast<int>(k);
    places += static_cast<int>(units[k].size());
  }
  // Each race's enemies, once each.
  std::vector<std::vector<int>> enemies(races);
  for (const auto& [a, b] : wars) {
    if (unit_of[a] < 0 || unit_of[b] < 0 || unit_of[a] == unit_of[b]) continue;
    enemies[a].push_back(b);
    enemies[b].push_back(a);
  }
  for (std::size_t r = 0; r < races; ++r) {
    auto& list = enemies[r];
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }

  // The start: the units in table order dealt around the circle a golden share of it apart, so
  // that neighbours in the table, who often fight, start far from each other.
  const std::size_t n = units.size();
  std::size_t stride =
      std::max<std::size_t>(1, static_cast<std::size_t>(0.382 * static_cast<double>(n)));
  while (n > 1 && std::gcd(stride, n) != 1) ++stride;
  std::vector<int> unit_order(n);
  for (std::size_t k = 0; k < n; ++k) unit_order[k * stride % n] = static_cast<int>(k);
  std::vector<int> place(races, -1);
  int next = 0;
  for (const int k : unit_order)
    for (const int race : units[k]) place[race] = next++;

  // A war's cost by the places between its races: 1 / share^2, share the chord's part of the
  // diameter, so that a short line costs far more than a long one gains.
  std::vector<double> cost(static_cast<std::size_t>(places / 2 + 1), 0);
  for (std::size_t d = 1; d < cost.size(); ++d) {
    const double share = std::sin(std::numbers::pi * static_cast<double>(d) / places);
    cost[d] = 1 / (share * share);
  }
  std::int64_t spent = 0;
  // The cost of the wars of the races of units a and b (a pair within the two counted once).
  const auto cost_of = [&](int a, int b) {
    double sum = 0;
    for (const int k : {a, b}) {
      for (const int race : units[k]) {
        for (const int e : enemies[race]) {
          const int other = unit_of[e];
          if ((other == a || other == b) && e < race) continue;
          const int d = std::abs(place[race] - place[e]);
          sum += cost[static_cast<std::size_t>(std::min(d, places - d))];
        }
        spent += static_cast<std::int64_t>(enemies[race].size());
      }
    }
    return sum;
  };
  const auto swap_units = [&](int a, int b) {
    for (std::size_t i = 0; i < units[a].size(); ++i)
      std::swap(place[units[a][i]], place[units[b][i]]);
  };

  // Then units of one size swap places while a swap lowers the cost, the best swap for each unit
  // in turn, within the budget.
  bool improved = true;
  while (improved && spent < kFarApartBudget) {
    improved = false;
    for (std::size_t a = 0; a < units.size() && spent < kFarApartBudget; ++a) {
      const int ua = static_cast<int>(a);
      int best = -1;
      double best_gain = 1e-9;
      for (std::size_t b = 0; b < units.size() && spent < kFarApartBudget; ++b) {
        const int ub = static_cast<int>(b);
        if (ub == ua || units[b].size() != units[a].size()) continue;
        const double before = cost_of(ua, ub);
        swap_units(ua, ub);
        const double gain = before - cost_of(ua, ub);
        swap_units(ua, ub);
        if (gain > best_gain) {
          best_gain = gain;
          best = ub;
        }
      }
      if (best >= 0) {
        swap_units(ua, best);
        improved = true;
      }
    }
  }
  std::vector<int> order(static_cast<std::size_t>(places));
  for (std::size_t r = 0; r < races; ++r)
    if (place[r] >= 0) order[static_cast<std::size_t>(place[r])] = static_cast<int>(r);
  return order;
}

}  // namespace tumult
