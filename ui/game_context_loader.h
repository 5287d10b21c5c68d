#pragma once

#include "ui/game_story.h"

// The story of game's turn as the program folder and the battle log tell it (the game's
// context). Throws FileError.
GameStory ReadGameStory(const std::string& app_folder, const std::string& game, std::int32_t turn);
