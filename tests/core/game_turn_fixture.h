// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_turns.h"
#include "core/table/column_names.h"
#include "lib/cp1251.h"
#include "lib/race_name.h"

namespace tumult {

// Known turns built in the test from names, so the picture, the inferred blocs and the news
// are tested on the facts alone, without tables on disk.

// The "W"s of a turn as (shooter, target) column names (without "_RIP"): the first column of
// each name.
using Fire = std::vector<std::pair<std::string, std::string>>;

// A turn of the races named (single words) as a table writes them, "_RIP" included, and fire.
// The columns and "_RIP"s are taken by the table reader's rule, from a body row holding the name.
inline GameTurn MakeTurn(std::int32_t number, const std::vector<std::string>& names,
                         const Fire& fire) {
  GameTurn turn;
  turn.turn = number;
  for (const std::string& name : names) {
    turn.names.push_back(name);
    turn.columns.push_back(ColumnName("  1 " + name));
    turn.rip.push_back(IsOutName(name));
  }
  for (const auto& [shooter, target] : fire) {
    turn.fire.emplace_back(turn.ColumnOf(shooter), turn.ColumnOf(target));
  }
  std::sort(turn.fire.begin(), turn.fire.end());
  return turn;
}

// One known turn of a game, for MakeGame.
struct TurnFacts {
  int turn = 0;
  std::vector<std::string> races;  // the names in column order, as MakeTurn takes them
  Fire fire;
};

// The game Nebula of these turns, in the order given.
inline GameTurns MakeGame(const std::vector<TurnFacts>& turns) {
  GameTurns game;
  game.game = "Nebula";
  for (const TurnFacts& facts : turns)
    game.turns.push_back(MakeTurn(facts.turn, facts.races, facts.fire));
  return game;
}

// races races with names of 3 to 14 letters, Latin and Cyrillic (cp1251), and wars "W"s
// between them, drawn from seed; the same seed gives the same turn.
inline GameTurn GeneratedTurn(std::int32_t number, int races, int wars, unsigned seed) {
  std::mt19937 random(seed);
  const std::string latin = "abcdefghijklmnopqrstuvwxyz";
  const std::string cyrillic = Utf8ToCp1251("абвгдежзиклмнопрстуфхцчшщыэюя");
  std::vector<std::string> names;
  for (int i = 0; i < races; ++i) {
    const std::string& letters = i % 3 == 0 ? cyrillic : latin;
    std::string name = std::to_string(i);
    const int length = 3 + static_cast<int>(random() % 12);
    while (static_cast<int>(name.size()) < length) name += letters[random() % letters.size()];
    names.push_back(name);
  }
  Fire fire;
  for (int k = 0; k < wars; ++k) {
    // Wars mostly between near neighbours in the roster, as real games cluster.
    const int shooter = static_cast<int>(random() % races);
    const int target = (shooter + static_cast<int>(random() % 9) + 4 * races - 4) % races;
    fire.emplace_back(names[shooter], names[target]);
  }
  std::sort(fire.begin(), fire.end());
  fire.erase(std::unique(fire.begin(), fire.end()), fire.end());
  return MakeTurn(number, names, fire);
}

}  // namespace tumult
