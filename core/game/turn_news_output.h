// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/turn_news.h"
#include "core/game/war_standing.h"

namespace tumult {

// The turn's news for scripts (JSON) and for people (Russian sentences), names in UTF-8.

// {"game", "turn", "previous", "began": [{"shooter", "target"}], "ended": [...],
//  "joined": [names], "gone": [names], "blocs_formed": [BlocJson], "blocs_broken": [...]}.
nlohmann::json TurnNewsJson(const TurnNews& news);
// "Vega открыла огонь по Deneb" ("... по своим" for a race firing on itself).
std::string WarBeganSentence(const WarChange& war);
// "Vega — Lyra, война с хода 4: Planets 6 → 4 против 5 → 7": each side's numeric figures
// when the war began and now, the first side's before "против".
std::string WarStandingSentence(const WarStanding& standing);
// A heading line "<game>: ход N после хода P", then one sentence a change, then one a war of
// standings whose sides' figures changed this turn (WarStandingSentence), or "Перемен нет".
std::vector<std::string> TurnNewsLines(const TurnNews& news,
                                       const std::vector<WarStanding>& standings = {});

}  // namespace tumult
