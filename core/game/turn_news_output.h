// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/turn_news.h"

namespace tumult {

// The turn's news for scripts (JSON) and for people (sentences in the texts' language,
// core/messages.h), names in UTF-8.

// {"game", "turn", "previous", "began": [{"shooter", "target"}], "ended": [...],
//  "joined": [names], "gone": [names], "blocs_formed": [BlocJson], "blocs_broken": [...]}.
nlohmann::json TurnNewsJson(const TurnNews& news);
// "Vega opened fire on Deneb" ("... on its own" for a race firing on itself); in Russian
// "раса Vega открыла огонь по расе «Ящеры»".
std::string WarBeganSentence(const WarChange& war);
// A heading line "<game>: turn N after turn P", then one sentence a change, or "No changes".
std::vector<std::string> TurnNewsLines(const TurnNews& news);

}  // namespace tumult
