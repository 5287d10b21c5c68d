// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/export/war_export.h"
#include "core/picture/war_picture.h"

namespace tumult {

// The picture as one JSON document (UTF-8, "schema": 1): game, turn, races (as the table writes
// them), wars (every "W": shooter, target, state, mutual, sources as explain gives them),
// ended (the previous turn's "W"s gone, between races still in the table), history (the
// periods of the pairs of wars and ended arrows, under history's own column names), when
// blocs are given, blocs ({"races", "enemies"} as alliances gives them) and, when the races'
// figures are given, strength (as `strength --json` gives them, every race).
std::string WarExportJson(const WarPicture& picture, const WarExportExtras& extras);

}  // namespace tumult
