#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/game/game_turns.h"

namespace tumult {

// The last count known turns of game up to turn up_to, exactly those that ReadGameTurns would
// give last, but reading only as many tables as it takes: the files named as tables are tried
// newest first by the turn in their names. So the blocs and the news of a long game cost a few
// tables, not all of them. Throws FileError as ReadGameTurns does.
GameTurns ReadRecentGameTurns(const std::string& app_folder, std::string_view game,
                              std::size_t count,
                              std::int32_t up_to = std::numeric_limits<std::int32_t>::max());

}  // namespace tumult
