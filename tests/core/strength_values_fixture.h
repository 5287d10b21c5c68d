// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_turns.h"
#include "core/strength/game_strength.h"

namespace tumult {

// Races' figures built in the test, so the chart, the page and the exports are tested on the
// values alone, without a battle log.

inline std::optional<FigureValue> Number(double value) { return FigureValue{value, {}}; }
inline std::optional<FigureValue> Word(std::string text) {
  return FigureValue{std::nullopt, std::move(text)};
}

// What a turn's roster line gives of a race: its figures in the game's order.
inline RaceTurnFigures RosterAt(std::int32_t turn, std::vector<std::optional<FigureValue>> values,
                                bool dead = false) {
  return RaceTurnFigures{turn, dead, std::move(values)};
}

// A game of races races ("Race1", ...) over turns 1..turns with the figures "Tech" and
// "Planets": planets wander from 10, tech grows; every race is listed every turn but where
// skip_every (when not 0) leaves out one turn in that many, and races past the first half die
// at a turn of their own when dying is set.
inline GameStrength GeneratedStrength(int races, int turns, unsigned seed, int skip_every = 0,
                                      bool dying = false) {
  std::mt19937 random(seed);
  GameStrength game;
  game.game = "Orion";
  game.figures = {"Tech", "Planets"};
  for (int r = 0; r < races; ++r) {
    RaceStrength race;
    race.name = "Race" + std::to_string(r + 1);
    double planets = 10, tech = 1;
    const int dies = dying && r >= races / 2 ? turns / 2 + r % (turns / 2 + 1) : turns + 1;
    for (int t = 1; t <= turns && t <= dies; ++t) {
      planets = std::max(0.0, planets + static_cast<double>(random() % 5) - 2);
      tech += static_cast<double>(random() % 3) * 0.25;
      if (skip_every != 0 && (t + r) % skip_every == 0) continue;
      race.turns.push_back(RosterAt(t, {Number(tech), Number(planets)}, t == dies));
    }
    game.races.push_back(std::move(race));
  }
  return game;
}

// The saved tables of such a game: every turn 1..turns lists Race1..Race<races>, with wars
// pairs (shooter, target) drawn at random (a race never on itself).
inline GameTurns GeneratedWars(int races, int turns, int wars, unsigned seed) {
  std::mt19937 random(seed);
  GameTurns game;
  game.game = "Orion";
  for (int t = 1; t <= turns; ++t) {
    GameTurn turn;
    turn.turn = t;
    for (int r = 0; r < races; ++r) {
      turn.columns.push_back("Race" + std::to_string(r + 1));
      turn.names.push_back(turn.columns.back());
      turn.rip.push_back(false);
    }
    for (int w = 0; w < wars; ++w) {
      const int a = static_cast<int>(random() % races), b = static_cast<int>(random() % races);
      if (a != b) turn.fire.emplace_back(a, b);
    }
    std::sort(turn.fire.begin(), turn.fire.end());
    turn.fire.erase(std::unique(turn.fire.begin(), turn.fire.end()), turn.fire.end());
    game.turns.push_back(std::move(turn));
  }
  return game;
}

}  // namespace tumult
