#pragma once

#include "ui/game_story.h"

namespace tumult {

// The story of game's turn as the program folder and the battle log tell it (the game's
// context). A game folder or battle log that cannot be read gives a story without history,
// news or evidence, so that the pages still show the table's picture.
GameStory ReadGameStory(const std::string& app_folder, const std::string& game, std::int32_t turn);

}  // namespace tumult
