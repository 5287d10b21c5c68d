// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/turn_news.h"

namespace tumult {

// The turn's news for scripts (JSON) and for people (Russian sentences), names in UTF-8.

// {"game", "turn", "previous", "began": [{"shooter", "target"}], "ended": [...],
//  "joined": [names], "gone": [names], "blocs_formed": [BlocJson], "blocs_broken": [...]}.
nlohmann::json TurnNewsJson(const TurnNews& news);
// "Vega открыла огонь по Deneb" ("... по своим" for a race firing on itself).
std::string WarBeganSentence(const WarChange& war);
// A heading line "<game>: ход N после хода P", then one sentence a change, or "Перемен нет".
std::vector<std::string> TurnNewsLines(const TurnNews& news);

}  // namespace tumult
