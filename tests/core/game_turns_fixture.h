#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_turns.h"

namespace tumult {

// Known turns built in the test from names, so the inference and the news are tested on the
// facts alone, without tables on disk.

struct Shot {
  std::string shooter, target;
};

struct TurnFacts {
  int turn = 0;
  std::vector<std::string> races;  // the columns in order; a name ending "_RIP" is out
  std::vector<Shot> fire;          // by name, the first column of each name
};

inline GameTurn MakeTurn(const TurnFacts& facts) {
  GameTurn turn;
  turn.turn = facts.turn;
  for (const std::string& name : facts.races) {
    const bool rip = name.ends_with("_RIP");
    turn.names.push_back(name);
    turn.rip.push_back(rip);
    turn.columns.push_back(rip ? name.substr(0, name.size() - 4) : name);
  }
  for (const Shot& shot : facts.fire)
    turn.fire.emplace_back(turn.ColumnOf(shot.shooter), turn.ColumnOf(shot.target));
  std::sort(turn.fire.begin(), turn.fire.end());
  return turn;
}

inline GameTurns MakeGame(const std::vector<TurnFacts>& turns) {
  GameTurns game;
  game.game = "Nebula";
  for (const TurnFacts& facts : turns) game.turns.push_back(MakeTurn(facts));
  return game;
}

}  // namespace tumult
