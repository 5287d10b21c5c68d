// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/mark_explanation.h"

namespace tumult {

// The explanation of a mark for scripts (JSON) and for people (text), in UTF-8.

// {"game", "turn", "shooter", "target", "mark" ("W", "-" or null), "sources": [...]}, UTF-8.
nlohmann::json ExplanationJson(const MarkExplanation& explanation);
// The explanation for a reader, UTF-8, one line each.
std::vector<std::string> ExplanationText(const MarkExplanation& explanation);
// One source for a reader, UTF-8, as the explanation writes it above its evidence lines:
// "vega_t12.rep (owner Vega), battle, 14 lines, counted".
std::string FireSourceText(const FireSource& source);
// What stands for the evidence when no report of the turn is logged.
std::string NotLoggedText();
// What stands for the evidence when no logged report of the turn has that fire (names UTF-8).
std::string NoFireText(const std::string& shooter, const std::string& target);

}  // namespace tumult
