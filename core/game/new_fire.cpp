// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/new_fire.h"

#include "lib/case_fold.h"

namespace tumult {

namespace {

// The first column whose name equals name without regard to letter case, or -1.
int FoldedColumnOf(const GameTurn& turn, std::string_view name) {
  for (std::size_t c = 0; c < turn.columns.size(); ++c) {
    if (SameFolded(turn.columns[c], name)) return static_cast<int>(c);
  }
  return -1;
}

}  // namespace

std::vector<std::string> NewFireOn(const GameTurn& turn, const GameTurn* previous,
                                   std::string_view owner) {
  std::vector<std::string> races;
  const int target = owner.empty() ? -1 : FoldedColumnOf(turn, owner);
  if (previous == nullptr || target < 0) return races;
  for (const auto& [shooter, fired_on] : turn.fire) {
    if (fired_on != target || shooter == target) continue;
    const std::string& name = turn.columns[static_cast<std::size_t>(shooter)];
    if (!previous->Fires(name, turn.columns[static_cast<std::size_t>(target)])) {
      races.push_back(name);
    }
  }
  return races;
}

std::vector<std::string> ReadNewFireOn(const std::string& app_folder, std::string_view game,
                                       std::int32_t turn, std::string_view owner) {
  const GameTurns known = ReadRecentGameTurns(app_folder, game, 2, turn);
  if (known.turns.size() < 2 || known.turns.back().turn != turn) return {};
  return NewFireOn(known.turns.back(), &known.turns.front(), owner);
}

}  // namespace tumult
