// SPDX-License-Identifier: GPL-3.0-or-later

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
  bool truncated = false;  // more blocs than kMaxBlocs, or the search stopped at its bound
};

constexpr int kDefaultBlocWindow = 5;

// The most blocs a reading keeps: a list a player can still read, and what a picture, a page and
// a JSON file of any game can hold.
constexpr std::size_t kMaxBlocs = 1000;

// The work bound of the search, in steps: one step is one node of the clique search (the races
// that could still join the bloc at hand), and costs at most a few set operations of four
// 64-bit words on each of at most 254 races. So the steps bound the time whatever the game:
// bench/blocs_bench's hardest 254-race windows take some 0.25 us a step, 0.25 s for the whole
// bound (the target is 1 s). The memory needs no bound of its own: the search holds one path of
// nodes (at most one a race, two sets each) and kMaxBlocs + 1 blocs, a few megabytes.
constexpr std::uint64_t kBlocSearchSteps = 1'000'000;

// The blocs of the window of `window` known turns (at least 1) ending with game.turns[last]:
// the maximal groups of two or more races of which every two fight side by side (neither fired
// on the other, both fired on some third race in the window). Races, in a bloc and among its
// enemies, stand in the column order of the window's last turn (races it lacks after those, in
// the order of the latest turn that has them); blocs are ordered by their races in that order
// (compared race by race, a bloc that is the start of another first).
// When the search finds more than kMaxBlocs blocs, or stops after kBlocSearchSteps steps with
// blocs it has not seen, the reading is truncated: of the blocs found it keeps the kMaxBlocs
// largest (of the most races; of as many races, those first in the order above), still in
// that order. No turns and no blocs when last is past the known turns.
BlocReading InferBlocs(const GameTurns& game, std::size_t last, int window = kDefaultBlocWindow);

// The blocs (by their races, whatever their order) that are no bloc of the window InferBlocs
// reads, each checked against that window's battles, so that a truncated reading of the window
// makes none of its blocs look gone. All of them when last is past the known turns.
std::vector<Bloc> BlocsNotOfWindow(const std::vector<Bloc>& blocs, const GameTurns& game,
                                   std::size_t last, int window = kDefaultBlocWindow);

}  // namespace tumult
