// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/turn_news.h"
#include "core/game/war_standing.h"

namespace tumult {

// The turn's news for scripts (JSON) and for people (sentences in the texts' language,
// core/messages.h), names in UTF-8.

// {"game", "turn", "previous", "began": [{"shooter", "target"}], "ended": [...],
//  "joined": [names], "gone": [names], "blocs_formed": [BlocJson], "blocs_broken": [...]}.
nlohmann::json TurnNewsJson(const TurnNews& news);
// "Vega opened fire on Deneb" ("... on its own" for a race firing on itself); in Russian
// "раса Vega открыла огонь по расе «Ящеры»".
std::string WarBeganSentence(const WarChange& war);
// "Vega — Lyra, at war since turn 4: Planets 6 → 4 against 5 → 7" (in Russian "Vega —
// Lyra, война с хода 4: Planets 6 → 4 против 5 → 7"): each side's numeric figures when the
// war began and now, the first side's before "against".
std::string WarStandingSentence(const WarStanding& standing);
// A heading line "<game>: turn N after turn P", then one sentence a change, then one a war of
// standings whose sides' figures changed this turn (WarStandingSentence), or "No changes".
std::vector<std::string> TurnNewsLines(const TurnNews& news,
                                       const std::vector<WarStanding>& standings = {});

}  // namespace tumult
