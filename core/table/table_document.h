#pragma once

// core/table/ owns the war table file: writing the document from the views, reading a saved table
// back, its column names and the previous turn's table beside it. It may use core/workspace/,
// core/'s shared files and lib/ (tests/layers_test.sh holds it).

#include <string>

#include "core/workspace/workspace.h"

namespace tumult {

// Renders the matrix in the table view into the war table document in place, saves it as
// the table file in the game folder and as the last table in app_folder, and writes the game's
// figures into the settings file (see program_folder.h). Gives the path of the table file. Throws
// FileError; files and settings not yet written keep their earlier content.
std::string WriteWarTable(Workspace& views, const std::string& app_folder);

}  // namespace tumult
