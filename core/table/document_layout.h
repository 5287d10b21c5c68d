#pragma once

#include <string>
#include <string_view>

#include "core/workspace/workspace.h"
#include "lib/line_list.h"

namespace tumult {

// What the war table and the difference document share: the lines around their bodies, the
// width of their name column and where they are saved. Texts are cp1251.

// "Date=" and the date text.
std::string DateLine(std::string_view date);
// "Races = R Planets = P Size = S".
std::string FiguresLine(std::string_view races, std::string_view planets, std::string_view size);
// Closes a document: the author line and the home-page line of the build, then an empty line.
void AppendDocumentFooter(LineList& document);
// The width of the name column: the longest race name (word 1) of the race list, at least 4.
// Yields to the views once per race.
int RaceNameWidth(Workspace& views);
// Saves text whole as file_name in the folder of game (cp1251) under app_folder, which is made
// first if missing; gives the saved file's path. Throws FileError.
std::string SaveInGameFolder(const std::string& app_folder, std::string_view game,
                             const std::string& file_name, std::string_view text);

}  // namespace tumult
