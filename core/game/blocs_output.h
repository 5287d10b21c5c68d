// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/blocs.h"

namespace tumult {

// The inferred blocs for scripts (JSON) and for people (text), names in UTF-8. Every output
// says the blocs are inferred from the battles of the window's turns.

// The names (cp1251) as a JSON array of UTF-8 texts.
nlohmann::json NamesJson(const std::vector<std::string>& names);
// The names in UTF-8, joined by ", " but for the last two, joined by last_separator
// ("Vega, Lyra and Zeta" for " and ").
std::string JoinNames(const std::vector<std::string>& names, std::string_view last_separator);
// {"races": [...], "enemies": [...]}.
nlohmann::json BlocJson(const Bloc& bloc);
// {"game", "turns": [ascending], "inferred": true, "blocs": [BlocJson, ...], "truncated"};
// game cp1251.
nlohmann::json BlocReadingJson(std::string_view game, const BlocReading& reading);
// "turns 8-12", or "turn 12" for a window of one turn.
std::string WindowText(const std::vector<std::int32_t>& turns);
// "inferred from turns 8-12", or "inferred from turn 12" for a window of one turn.
std::string InferredText(const std::vector<std::int32_t>& turns);
// "Vega, Lyra and Zeta against Deneb and Орки".
std::string BlocText(const Bloc& bloc);
// One line a bloc, each ending " (inferred from turns 8-12)"; the one line
// "no blocs (inferred from turns 8-12)" when there are none. A truncated reading's first line
// says so: "more than 1,000 blocs: the 1,000 largest found are shown (inferred from ...)".
std::vector<std::string> BlocReadingLines(const BlocReading& reading);

}  // namespace tumult
