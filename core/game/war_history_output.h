// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/war_history.h"

namespace tumult {

// The war history as the command line shows it, in UTF-8.

// One pair's history: {"shooter", "target", "periods": [{"from", "to", "turns", "ongoing"}]},
// names as the columns write them; with lines (one a period), each period's "lines" too (null
// for none).
nlohmann::ordered_json PairHistoryJson(
    const PairHistory& pair, const std::vector<std::optional<std::int64_t>>* lines = nullptr);
// One JSON document: {"game", "turns": [...], "pairs": [PairHistoryJson, ...]}, with each
// period's "lines" when lines (FireLinesOfPeriods of history) is given.
std::string WarHistoryJson(const GameHistory& history, const PeriodLines* lines = nullptr);
// One line a pair, e.g. "Vega -> Deneb: turns 5-9 (4 seen), 12 ongoing": a span's "seen" counts
// its known turns; a pair's reverse comes right below it, so wars fought both ways stand
// together. With no pair, one line that says so.
std::vector<std::string> WarHistoryLines(const GameHistory& history);

}  // namespace tumult
