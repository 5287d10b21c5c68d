// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/new_fire.h"

#include <algorithm>

#include "lib/case_fold.h"

namespace tumult {

namespace {

// The first column whose name equals name without regard to letter case, or -1.
int FoldedColumnOf(const GameTurn& turn, std::string_view name) {
  // The first match wins, so when two columns differ only in letter case the lower index stands
  // for both.
  for (std::size_t c = 0; c < turn.columns.size(); ++c) {
    if (SameFolded(turn.columns[c], name)) return static_cast<int>(c);
  }
  return -1;
}

bool HasFolded(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& other) { return SameFolded(other, name); });
}

}  // namespace

// Fire and bombings both set a flag on the race's column, and the names are read off the flags at
// the end. A race that does both is therefore listed once.
std::vector<std::string> FiringOn(const GameTurn& turn, std::string_view owner,
                                  const std::vector<std::string>& bombers) {
  std::vector<std::string> races;
  // An empty owner skips the lookup, so it can't match a column without a name.
  const int target = owner.empty() ? -1 : FoldedColumnOf(turn, owner);
  if (target < 0) return races;
  // A race's column, in column order, when it fires or bombs.
  std::vector<bool> firing(turn.columns.size(), false);
  for (const auto& [shooter, fired_on] : turn.fire) {
    if (fired_on == target) firing[static_cast<std::size_t>(shooter)] = true;
  }
  std::vector<std::string> elsewhere;  // bombers the table lacks
  for (const std::string& bomber : bombers) {
    const int column = FoldedColumnOf(turn, bomber);
    // A bomber with a column comes out in the column's spelling, not the log's.
    if (column >= 0) {
      firing[static_cast<std::size_t>(column)] = true;
    } else if (!HasFolded(elsewhere, bomber)) {
      elsewhere.push_back(bomber);
    }
  }
  // This must follow both loops, since either of them can set the owner's own flag.
  firing[static_cast<std::size_t>(target)] = false;  // fire on oneself makes no enemy
  for (std::size_t c = 0; c < firing.size(); ++c) {
    if (firing[c]) races.push_back(turn.columns[c]);
  }
  races.insert(races.end(), elsewhere.begin(), elsewhere.end());
  return races;
}

std::vector<std::string> NewFireOn(const GameTurn& turn, const GameTurn* previous,
                                   std::string_view owner, const std::vector<std::string>& bombers,
                                   const std::vector<std::string>& previous_bombers) {
  if (previous == nullptr) return {};
  const std::vector<std::string> before = FiringOn(*previous, owner, previous_bombers);
  std::vector<std::string> races = FiringOn(turn, owner, bombers);
  // Turns are compared by name because a race's column index may differ between two tables. With
  // Vega before and Vega and Lyra now, only Lyra is left.
  std::erase_if(races, [&](const std::string& race) { return HasFolded(before, race); });
  return races;
}

std::vector<std::string> BombersOf(const LoggedTurn& logged, std::string_view owner) {
  std::vector<std::string> bombers;
  const auto name_of = [](const std::string& logged_name) {
    // Without a "=", find gives npos and substr keeps the whole name.
    return logged_name.substr(0, logged_name.find('='));
  };
  for (const LoggedTurn::Fire& fire : logged.Fires()) {
    if (fire.source.kind != FireKind::kBombing || !SameFolded(name_of(fire.target), owner)) {
      continue;
    }
    const std::string bomber = name_of(fire.shooter);
    if (!HasFolded(bombers, bomber)) bombers.push_back(bomber);
  }
  return bombers;
}

std::vector<std::string> ReadNewFireOn(const std::string& app_folder, std::string_view game,
                                       std::int32_t turn, std::string_view owner) {
  const GameTurns known = ReadRecentGameTurns(app_folder, game, 2, turn);
  // The newest table found may be older than turn: asked for 9 with tables 5 and 7, the back is 7
  // and nothing is returned. With 5 and 9, turn 9 is compared with 5.
  if (known.turns.size() < 2 || known.turns.back().turn != turn) return {};
  const GameTurn& previous = known.turns.front();
  // The earlier log is read for previous.turn, not turn - 1, so table and bombings belong to the
  // same turn.
  return NewFireOn(known.turns.back(), &previous, owner,
                   BombersOf(ReadLoggedTurn(app_folder, game, turn), owner),
                   BombersOf(ReadLoggedTurn(app_folder, game, previous.turn), owner));
}

}  // namespace tumult
