// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/war_history.h"

namespace tumult {

// The war history as the command line shows it, in UTF-8.

// One pair's history: {"shooter", "target", "periods": [{"from", "to", "turns", "ongoing"}]},
// names as the columns write them.
nlohmann::ordered_json PairHistoryJson(const PairHistory& pair);
// One JSON document: {"game", "turns": [...], "pairs": [PairHistoryJson, ...]}.
std::string WarHistoryJson(const GameHistory& history);
// One line a pair, e.g. "Vega -> Deneb: turns 5-9 (4 seen), 12 ongoing": a span's "seen" counts
// its known turns; a pair's reverse comes right below it, so wars fought both ways stand
// together. With no pair, one line that says so.
std::vector<std::string> WarHistoryLines(const GameHistory& history);

}  // namespace tumult
