// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game/war_history.h"
#include "core/log/fire_lines.h"

namespace tumult {

// The weight of a pair's fire in each known turn of its war periods, from the battle log.

struct TurnIntensity {
  std::int32_t turn = 0;
  // The fire's report lines in that turn (GameFireLines::Intensity, the weight WeighByLog
  // gives the picture's lines); none when no report of the turn is logged.
  std::optional<std::int64_t> lines;
};

// By pair of history.pairs, the known turns of its periods in order, each with the intensity
// that fire gives.
std::vector<std::vector<TurnIntensity>> HistoryIntensities(const GameHistory& history,
                                                           const GameFireLines& fire);

}  // namespace tumult
