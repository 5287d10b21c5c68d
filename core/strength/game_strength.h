// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/strength/ owns the races' strength over the turns of a game: the roster figures each
// recorded report gave, as the battle log keeps them. It may use core/log/, core/'s shared
// files and lib/ (tests/layers_test.sh holds it).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumult {

// One figure of a race's roster line: a number (a decimal comma read as a point) or a word
// that is not one, kept as written (cp1251).
struct FigureValue {
  std::optional<double> number;  // set when the word is a number
  std::string text;              // the word as written when it is not
  bool operator==(const FigureValue&) const = default;
};

// What one turn's recorded roster says of a race.
struct RaceTurnFigures {
  std::int32_t turn = 0;
  bool dead = false;  // the roster writes the name with "_RIP"
  // By index into GameStrength::figures; none where that turn's line gives no such figure.
  std::vector<std::optional<FigureValue>> values;
};

// A race's figures over the turns whose recorded roster lists it, turns ascending.
struct RaceStrength {
  std::string name;  // as its latest turn writes it without "_RIP", cp1251
  std::vector<RaceTurnFigures> turns;
};

// Every race's figures over a game's recorded turns.
struct GameStrength {
  std::string game;
  std::vector<std::string> figures;  // figure names in the order of first use, cp1251
  // In the row order of the game's last recorded turn, then the races no longer listed, newest
  // last turn first.
  std::vector<RaceStrength> races;
};

// The recorded figures of game (its name exactly) in the battle log under app_folder; none when
// no report of game is recorded. Throws FileError "Unable to read <path>: <reason>".
std::optional<GameStrength> ReadGameStrength(const std::string& app_folder,
                                             const std::string& game);

}  // namespace tumult
