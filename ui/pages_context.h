// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game/game_context.h"

#include <cstdint>
#include <string>

namespace tumult {

// The context of game's turn that the window's pages, tooltips and export read: what the program
// folder and the battle log tell (ReadGameContext; an unreadable log leaves it without evidence),
// or TableAloneContext when the game's tables cannot be read, so that the pages still show the
// table's picture.
GameContext ReadPagesContext(const std::string& app_folder, const std::string& game,
                             std::int32_t turn);

}  // namespace tumult
