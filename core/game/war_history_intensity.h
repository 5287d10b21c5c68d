// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game/war_history.h"
#include "core/log/log_reader.h"

namespace tumult {

// The weight of a pair's fire in each known turn of its war periods, from the battle log.

struct TurnIntensity {
  std::int32_t turn = 0;
  // The fire's report lines in that turn (LoggedTurn::FireIntensity); none when no report of
  // the turn is logged.
  std::optional<std::int64_t> lines;
};

// By pair of history.pairs, the known turns of its periods in order, each with the intensity
// that logged(turn) gives; logged gives nullptr for a turn it knows nothing of.
std::vector<std::vector<TurnIntensity>> HistoryIntensities(
    const GameHistory& history, const std::function<const LoggedTurn*(std::int32_t)>& logged);

// HistoryIntensities with the battle log under app_folder (ReadLoggedGame, one pass over the
// log). Throws FileError as ReadLoggedTurn does.
std::vector<std::vector<TurnIntensity>> ReadHistoryIntensities(const std::string& app_folder,
                                                               const GameHistory& history);

}  // namespace tumult
