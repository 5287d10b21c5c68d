#pragma once

#include <string>

#include "core/views.h"

// Renders the matrix in the table view into the war table document in place, saves it as
// the table file in the game folder and as the last table in app_folder, and writes the game's
// figures into the settings file (see program_folder.h). Gives the path of the table file. Throws
// FileError; files and settings not yet written keep their earlier content.
std::string WriteWarTable(Views& views, const std::string& app_folder);
