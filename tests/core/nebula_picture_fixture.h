// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_picture.h"
#include "lib/cp1251.h"
#include "tests/core/game_turn_fixture.h"

namespace tumult {

// A race whose name is Cyrillic, cp1251, so what is written from the picture shows its encoding.
inline const std::string kOrki = Utf8ToCp1251("Орки");

// Turn 8 against turn 7: Vega and Orki fire on each other (Vega's arrow going on), Lyra on
// itself (new), Deneb fired on Vega in turn 7 and no longer; Zeta is out of the game.
inline WarPicture NebulaPicture(const BlocReading* blocs = nullptr) {
  const GameTurn previous =
      MakeTurn(7, {"Deneb", "Vega", kOrki}, {{"Vega", kOrki}, {"Deneb", "Vega"}});
  const GameTurn current = MakeTurn(8, {"Deneb", "Lyra", "Vega", "Zeta_RIP", kOrki},
                                    {{"Vega", kOrki}, {kOrki, "Vega"}, {"Lyra", "Lyra"}});
  return BuildWarPicture("Nebula", current, &previous, blocs);
}

}  // namespace tumult
