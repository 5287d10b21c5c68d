// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_standing.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/log/roster_figures.h"

namespace tumult {

namespace {

using Turns = std::vector<RaceTurnFigures>;

// The race's recorded turn `turn`, or null.
const RaceTurnFigures* TurnOf(const Turns& turns, std::int32_t turn) {
  // The binary search needs turns ascending by number. It lands on the first turn not below the
  // wanted one, so with turns 3, 5 and 8 a search for 5 finds 5, while a search for 6 lands on 8
  // and gives null.
  const auto at =
      std::lower_bound(turns.begin(), turns.end(), turn,
                       [](const RaceTurnFigures& t, std::int32_t n) { return t.turn < n; });
  return at != turns.end() && at->turn == turn ? &*at : nullptr;
}

// The race's last recorded turn before began, else its first from began on, else null.
const RaceTurnFigures* TurnBefore(const Turns& turns, std::int32_t began) {
  const auto at =
      std::lower_bound(turns.begin(), turns.end(), began,
                       [](const RaceTurnFigures& t, std::int32_t n) { return t.turn < n; });
  // With turns 3, 5 and 8, a war begun in 5 gives 3; one begun in 3 or earlier has nothing before
  // it and gives 3 itself. Null comes only from an empty list.
  if (at != turns.begin()) return &*(at - 1);
  return at != turns.end() ? &*at : nullptr;
}

std::optional<double> NumberAt(const RaceTurnFigures& turn, std::size_t figure) {
  // Turns may hold fewer values than the game has figures, so an index past the end counts as
  // missing, not as zero.
  if (figure >= turn.values.size() || !turn.values[figure]) return std::nullopt;
  return turn.values[figure]->number;
}

// Whether a numeric figure of the race's turn differs from its recorded turn before it.
bool ChangedAt(const Turns& turns, const RaceTurnFigures& now) {
  // now must be an element of turns itself, not a copy: its address tells the first turn here and
  // finds the turn before it below.
  if (&now == &turns.front()) return false;
  const RaceTurnFigures& before = *(&now - 1);
  for (std::size_t f = 0; f < now.values.size(); ++f) {
    const std::optional<double> a = NumberAt(before, f), b = NumberAt(now, f);
    // A figure missing in either turn is no change.
    if (a && b && *a != *b) return true;
  }
  return false;
}

// Whether turn has fire between columns named a and b, either way.
bool AtWar(const GameTurn& turn, const std::string& a, const std::string& b) {
  return turn.Fires(a, b) || turn.Fires(b, a);
}

}  // namespace

bool HasWars(const GameTurn& turn) {
  return std::any_of(turn.fire.begin(), turn.fire.end(),
                     [](const std::pair<int, int>& fire) { return fire.first != fire.second; });
}

std::vector<WarStanding> ComputeWarStandings(const GameTurns& game, std::size_t index,
                                             const GameStrength& strength) {
  std::unordered_map<std::string, const RaceStrength*> by_key;
  for (const RaceStrength& race : strength.races) by_key.emplace(RaceKey(race.name), &race);
  const GameTurn& now = game.turns[index];
  std::vector<WarStanding> standings;
  std::set<std::pair<int, int>> seen;
  for (const auto& [shooter, target] : now.fire) {
    if (shooter == target) continue;
    // Column 4 firing on 1 and column 1 firing on 4 both give (1, 4), so the war is listed once,
    // with the lower column as first.
    const auto pair = std::minmax(shooter, target);
    if (!seen.insert(pair).second) continue;
    const std::string& first = now.columns[static_cast<std::size_t>(pair.first)];
    const std::string& second = now.columns[static_cast<std::size_t>(pair.second)];
    const auto a = by_key.find(RaceKey(first));
    const auto b = by_key.find(RaceKey(second));
    if (a == by_key.end() || b == by_key.end()) continue;
    const RaceTurnFigures* a_now = TurnOf(a->second->turns, now.turn);
    const RaceTurnFigures* b_now = TurnOf(b->second->turns, now.turn);
    if (a_now == nullptr || b_now == nullptr) continue;

    // The walk stops at the first listed turn without fire between the two: with fire in 1, 2, 4
    // and 5 but not in 3, a war seen from 5 began in 4. It goes by name because column numbers are
    // looked up in each turn's own columns.
    std::size_t k = index;
    while (k > 0 && AtWar(game.turns[k - 1], first, second)) --k;
    WarStanding standing;
    standing.first = first;
    standing.second = second;
    standing.began = game.turns[k].turn;
    // Neither result can be null: a_now and b_now were found, so both lists have at least one
    // turn.
    const RaceTurnFigures* a_then = TurnBefore(a->second->turns, standing.began);
    const RaceTurnFigures* b_then = TurnBefore(b->second->turns, standing.began);
    for (std::size_t f = 0; f < strength.figures.size(); ++f) {
      const std::optional<double> values[] = {NumberAt(*a_then, f), NumberAt(*a_now, f),
                                              NumberAt(*b_then, f), NumberAt(*b_now, f)};
      // One missing value of the four drops the figure for both sides, so positions in
      // standing.figures need not match those in strength.figures.
      if (!values[0] || !values[1] || !values[2] || !values[3]) continue;
      standing.figures.push_back(
          {strength.figures[f], *values[0], *values[1], *values[2], *values[3]});
    }
    // This compares with each side's previous recorded turn, not with the war's beginning, and
    // also looks at figures left out above.
    standing.changed_this_turn =
        ChangedAt(a->second->turns, *a_now) || ChangedAt(b->second->turns, *b_now);
    standings.push_back(std::move(standing));
  }
  return standings;
}

}  // namespace tumult
