#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_turns.h"
#include "lib/cp1251.h"

namespace tumult {

// Known turns built by hand, so the picture is tested without reading saved tables.

// A turn of the races named as a table writes them ("_RIP" included) and the "W"s given as
// (shooter, target) row names without "_RIP".
inline GameTurn MakeTurn(std::int32_t number, const std::vector<std::string>& names,
                         const std::vector<std::pair<std::string, std::string>>& fire) {
  GameTurn turn;
  turn.turn = number;
  for (const std::string& name : names) {
    std::string column = name;
    const std::size_t rip = column.find("_RIP");
    if (rip != std::string::npos) column.erase(rip, 4);
    turn.names.push_back(name);
    turn.columns.push_back(column);
    turn.rip.push_back(rip != std::string::npos);
  }
  for (const auto& [shooter, target] : fire) {
    turn.fire.emplace_back(turn.ColumnOf(shooter), turn.ColumnOf(target));
  }
  std::sort(turn.fire.begin(), turn.fire.end());
  return turn;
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
  std::vector<std::pair<std::string, std::string>> fire;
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
