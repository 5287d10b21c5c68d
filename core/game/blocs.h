#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game/game_turns.h"

namespace tumult {

// Blocs inferred from the battles: nobody announces a coalition, but the fire shows it. Always
// an inference, never a treaty.

struct Bloc {
  std::vector<std::string> races;    // column names, cp1251
  std::vector<std::string> enemies;  // races that at least two members fired on
};

struct BlocReading {
  std::vector<std::int32_t> turns;  // the window's known turns, ascending
  std::vector<Bloc> blocs;
};

constexpr int kDefaultBlocWindow = 5;

// The blocs of the window of `window` known turns (at least 1) ending with game.turns[last]:
// the maximal groups of two or more races of which every two fight side by side (neither fired
// on the other, both fired on some third race in the window). Races, in a bloc and among its
// enemies, stand in the column order of the window's last turn (races it lacks after those, in
// the order of the latest turn that has them); blocs are ordered by their races in that order.
// No turns and no blocs when last is past the known turns.
BlocReading InferBlocs(const GameTurns& game, std::size_t last, int window = kDefaultBlocWindow);

}  // namespace tumult
